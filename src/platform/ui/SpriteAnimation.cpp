/*
 * Plays a run of an atlas's sprites by renaming the sprite on the same node. start builds the
 * sorted frame list, update turns elapsed time into steps of m_index, and show writes that frame's
 * name to the sprite. The list is a snapshot, so a new prefix or atlas needs another rebuild.
 */
#include "platform/ui/SpriteAnimation.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Sprite.h"

namespace platform::ui {

void SpriteAnimation::start() { RebuildSpriteList(); }

void SpriteAnimation::RebuildSpriteList() {
    m_frames.clear();
    const Sprite* sprite = node().getComponent<Sprite>();
    if (sprite != nullptr) {
        if (auto atlas = sprite->atlasObject()) {
            for (const auto& name : atlas->spriteNames())
                if (namePrefix.empty() || name.starts_with(namePrefix)) m_frames.push_back(name);
        }
    }
    std::stable_sort(m_frames.begin(), m_frames.end(), [](const std::string& a, const std::string& b) {
        return Node::nameLess(a, b);
    });
    m_index = 0;
    show();
}

void SpriteAnimation::ResetToBeginning() {
    m_active = true;
    m_index = 0;
    m_delta = 0;
    m_waited = 0;
    show();
}

void SpriteAnimation::Play() { m_active = true; }

void SpriteAnimation::show() {
    if (m_frames.empty()) return;
    if (Sprite* sprite = node().getComponent<Sprite>())
        sprite->setSpriteName(m_frames[static_cast<std::size_t>(std::clamp(m_index, 0, static_cast<int>(m_frames.size()) - 1))]);
}

void SpriteAnimation::update() {
    if (!m_active || m_frames.size() < 2 || framesPerSecond <= 0) return;
    const float dt = static_cast<float>(ignoreTimeScale ? clock().unscaledDeltaTime() : clock().deltaTime());
    if (m_waited < startDelay) {
        m_waited += dt;
        if (m_waited < startDelay) return;
        // Time beyond the delay counts towards the frames: with 0.9 of 1.0 s waited, a step of 0.3
        // carries 0.2 over.
        m_delta += m_waited - startDelay;
    } else {
        m_delta += dt;
    }
    const float rate = 1.0f / static_cast<float>(framesPerSecond);
    // A long step may pass several frames: at 10 a second, 0.25 s moves two on and keeps 0.05.
    while (m_delta >= rate && m_active) {
        m_delta -= rate;
        const int next = m_index + 1;
        if (next >= static_cast<int>(m_frames.size())) {
            if (loop) {
                m_index = 0;
            } else {
                // Stopped before reporting, so that a handler may start the run again.
                m_active = false;
                show();
                if (onFinished) onFinished(*this);
                if (!callWhenFinished.empty()) platform::sendMessage(node(), callWhenFinished, Arg(this));
                return;
            }
        } else {
            m_index = next;
        }
    }
    show();
}

}  // namespace platform::ui
