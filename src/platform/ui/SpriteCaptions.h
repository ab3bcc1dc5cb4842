#pragma once
// What the pictures of shared sprites show in words, by sprite name (a currency's icon: the
// currency's name). A sprite without art and without a caption of its own writes the caption of
// its sprite name across its placeholder, so that the same picture reads the same on every
// screen. The client sets the table once, when its UI starts.

#include <map>
#include <string>

namespace platform::ui {

void setSpriteCaptions(std::map<std::string, std::string> captions);
// The caption of a sprite name; empty for a name the table does not hold.
const std::string& spriteCaption(const std::string& spriteName);

}  // namespace platform::ui
