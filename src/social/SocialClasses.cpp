#include "social/SocialClasses.h"

#include "platform/res/ComponentClasses.h"
#include "social/AnnouncementViewer2.h"
#include "social/NoticeButtonCountry.h"
#include "social/NoticeSceneView.h"
#include "social/NoticeView.h"
#include "social/ShortMsgViewScript.h"

namespace com::varn::social {

void registerSocialClasses(platform::res::ComponentClasses& classes) {
    classes.add<NoticeSceneView>("NoticeSceneView")
        .field("root", &NoticeSceneView::root)
        .field("root2", &NoticeSceneView::root2)
        .field("mCamera", &NoticeSceneView::mCamera)
        .field("NCpuntry", &NoticeSceneView::mNCpuntry);
    classes.add<NoticeView>("NoticeView")
        .field("labelDesc", &NoticeView::labelDesc)
        .field("spriteIcon", &NoticeView::spriteIcon)
        .field("spriteBackground", &NoticeView::spriteBackground)
        .field("backgroundWidth", &NoticeView::backgroundWidth)
        .field("line", &NoticeView::line)
        .field("lineMoveTime", &NoticeView::lineMoveTime)
        .field("lineWaitTime", &NoticeView::lineWaitTime);
    classes.add<NoticeButtonCountry>("NoticeButtonCountry").field("tranButton", &NoticeButtonCountry::tranButton);
    registerShortMsgClasses(classes);
    registerAnnouncementClasses(classes);
}

}  // namespace com::varn::social
