#pragma once
// What the scene manager tells the dialog queue: the loading style and the
// skip flag as they change, the end of loading, the lost connection, and the
// short messages it shows. The
// dialog library supplies the implementation; with none set the manager
// tells nobody.

#include <string>

namespace com::varn::manager {

class DialogQueueLink {
public:
    virtual ~DialogQueueLink() = default;
    virtual void setLoadingType(int style) = 0;
    virtual void setSkipDialog(bool skip) = 0;
    // The queue held dialogs back while loading and wants to be pumped when it ends.
    virtual bool callbackByLoaded() const = 0;
    virtual void pop() = 0;
    virtual void popNotice() = 0;
    virtual void clear() = 0;
    // A short message that closes by itself.
    virtual void openMessage(const std::string& text) = 0;
};

}  // namespace com::varn::manager
