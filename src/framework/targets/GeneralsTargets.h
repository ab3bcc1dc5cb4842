#pragma once
// What the response handlers hand to the generals' screens: knowledge, formations,
// culture and training. A screen class implements the interface of its row; the handler
// finds the screen by id and reaches it by cast, so a screen of another class changes
// nothing.

#include <memory>

namespace com::varn::messages {
class PlayerKnowledgeResponse;
class PlayerKnowledgeUpgradeResponse;
class EmbattleListResponse;
class PlayerWashPointResponse;
class PlayerTrainResponse;
class PlayerTrainListResponse;
}  // namespace com::varn::messages

namespace com::varn::manager::targets {

// The knowledge screen (screens::kKnowledge, its review variant in review mode).
class IKnowledgeView {
public:
    virtual ~IKnowledgeView() = default;
    virtual void setKnowledges(std::shared_ptr<com::varn::messages::PlayerKnowledgeResponse> response) = 0;
    virtual void setKnowledge(std::shared_ptr<com::varn::messages::PlayerKnowledgeUpgradeResponse> response) = 0;
};

// The formation screen (screens::kMatrix).
class IMatrixView {
public:
    virtual ~IMatrixView() = default;
    virtual void setEmbattleListResponse(std::shared_ptr<com::varn::messages::EmbattleListResponse> response) = 0;
};

// The culture (potential wash) screen (screens::kCulture).
class ICultureView {
public:
    virtual ~ICultureView() = default;
    virtual void UpdateView(std::shared_ptr<com::varn::messages::PlayerWashPointResponse> response) = 0;
};

// The training screen (screens::kTrain).
class ITrainView {
public:
    virtual ~ITrainView() = default;
    virtual void setResponse(std::shared_ptr<com::varn::messages::PlayerTrainResponse> response) = 0;
    virtual void setResponses(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

// The quick training screen (screens::kTrainSquart, its review variant in review mode).
class ITrainSquartView {
public:
    virtual ~ITrainSquartView() = default;
    virtual void setTrainResponse(std::shared_ptr<com::varn::messages::PlayerTrainListResponse> response) = 0;
};

}  // namespace com::varn::manager::targets
