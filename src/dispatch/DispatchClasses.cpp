/*
 * Binds the response dispatcher's class and three of its members to text names, which must stay in
 * step with the templates using them.
 */
#include "dispatch/DispatchClasses.h"

#include "dispatch/ResponseParser.h"
#include "platform/res/ComponentClasses.h"

namespace com::varn::io {

void registerDispatchClasses(platform::res::ComponentClasses& classes) {
    classes.add<ResponseParser>("ResponseParser")
        .field("timeInterval", &ResponseParser::timeInterval)
        .field("duration", &ResponseParser::duration)
        .field("isCreateNewRole", &ResponseParser::isCreateNewRole);
}

}  // namespace com::varn::io
