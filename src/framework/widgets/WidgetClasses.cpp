/*
 * Registers the framework's widget classes for use in templates, giving each a name and, where it
 * has settings, a list of keys tied to its data members. The entries of a tween group are nested
 * objects, so a FieldCodec specialisation reads them from JSON and copies them along with their
 * nodes. That codec stands above registerWidgetClasses because C++ wants an explicit
 * specialisation declared before the first use that would instantiate it. Names and keys are plain
 * strings: the compiler checks the member pointers beside them but not the strings, so those have
 * to agree with the templates by hand.
 */
#include "framework/widgets/WidgetClasses.h"

#include "framework/widgets/CDList.h"
#include "framework/widgets/CheckBoxes.h"
#include "framework/widgets/FrameWorkViewScript.h"
#include "framework/widgets/DragDropItems.h"
#include "framework/widgets/EmptyListHint.h"
#include "framework/widgets/FPropertyItem.h"
#include "framework/widgets/KeyboardViewScript.h"
#include "framework/widgets/NavipaneItem.h"
#include "framework/widgets/PressHandlers.h"
#include "framework/widgets/Resolution.h"
#include "framework/widgets/RollingLabels.h"
#include "framework/widgets/SceneEffects.h"
#include "framework/widgets/Scrollable.h"
#include "framework/widgets/TapMarkerHost.h"
#include "framework/widgets/TileCover.h"
#include "framework/widgets/TouchFlagScript.h"
#include "framework/widgets/UIEffects.h"
#include "framework/widgets/UISliderBlock.h"
#include "framework/widgets/UIButtonEventScript.h"
#include "framework/widgets/iTweenGroup.h"
#include "platform/res/ComponentClasses.h"

// A tween group's entry in a template: an object whose members are named as
// the entry's fields; members left out keep their defaults.
template <>
struct platform::res::detail::FieldCodec<com::varn::manager::iTweenGroup::TweenStyle> {
    using Entry = com::varn::manager::iTweenGroup::TweenStyle;

    // Reads one key through the codec for the member's own type. The result is an error text, with
    // an empty string for success, and code and parse follow the same convention. A missing key
    // counts as success and leaves out untouched, which is how a default survives.
    template <class V>
    static std::string member(const nlohmann::json& j, const FieldContext& ctx, const char* key, V& out) {
        auto it = j.find(key);
        if (it == j.end()) return {};
        // The key goes in front of the nested message so that a failure tells which field it came
        // from: an error under delay comes back as "delay: " followed by the codec's own text.
        if (auto e = FieldCodec<V>::parse(*it, ctx, out); !e.empty()) return std::string(key) + ": " + e;
        return {};
    }
    // Reads the enum fields, which templates give as numbers. The value passes through an int so
    // that the ordinary int codec can parse it and its range can be tested before the cast.
    template <class E>
    static std::string code(const nlohmann::json& j, const FieldContext& ctx, const char* key, E& out) {
        // Starting from the current value covers a missing key: member then leaves v alone, and
        // the default goes through the range test and the cast unchanged.
        int v = static_cast<int>(out);
        if (auto e = member(j, ctx, key, v); !e.empty()) return e;
        // Only the range is tested, not whether the number names an enumerator. -1 and 256 are
        // refused, but a number between 0 and 255 with no enumerator is accepted; as an itClass it
        // ends in the default branch of iTweenGroup::StartTween, which starts no tween.
        if (v < 0 || v > 255) return std::string(key) + ": expected a byte";
        out = static_cast<E>(v);
        return {};
    }

    // Fills a fresh Entry and moves it into out only when every field has parsed, so a failure
    // leaves out as it was. Since the fresh entry begins with the defaults, an absent key gives
    // the default and not whatever out held before. Keys that aren't in the list below are ignored
    // without an error.
    static std::string parse(const nlohmann::json& j, const FieldContext& ctx, Entry& out) {
        if (!j.is_object()) return "expected an object";
        Entry e;
        // The braced list is built in full before the loop begins, so all thirteen reads run, in
        // the order written, even when the first one fails. The loop then returns the first error
        // in that order: with a bad delay and a bad to, only delay is reported. A new member of
        // TweenStyle can't be set from a template until it has a read here. baseDuration and
        // baseDelay have none because iTweenGroup::Faster fills them on first use.
        for (auto err : {member(j, ctx, "groupId", e.groupId), member(j, ctx, "target", e.target),
                         code(j, ctx, "direction", e.direction), code(j, ctx, "itClass", e.itClass),
                         member(j, ctx, "style", e.style), member(j, ctx, "method", e.method),
                         member(j, ctx, "delay", e.delay), member(j, ctx, "duration", e.duration),
                         member(j, ctx, "from", e.from), member(j, ctx, "to", e.to),
                         member(j, ctx, "function", e.function), member(j, ctx, "callback", e.callback),
                         member(j, ctx, "description", e.description)})
            if (!err.empty()) return err;
        out = std::move(e);
        return {};
    }
    // Used when an entry is duplicated along with the nodes it refers to. Plain assignment handles
    // everything except target, which would still point at the source's node.
    static void copy(const Entry& src, Entry& dst, const FieldContext& ctx) {
        dst = src;
        // This has to follow the assignment above, which would otherwise overwrite it. Without the
        // mapping, StartTween on the copied group would put its tweens on the source's node
        // instead of the copy's.
        dst.target = ctx.mapNode(src.target.get());
    }
};

namespace framework {

// Each add call names one class and returns an object on which the field calls are chained, so a
// semicolon ends one class's list. The left-hand string is what a template writes, and the
// right-hand pointer says where the value goes. Renaming a member in C++ breaks the build here
// until the pointer is changed, but the string should stay as it is unless the templates change
// too.
void registerWidgetClasses(platform::res::ComponentClasses& classes) {
    using namespace com::varn::manager;
    // The receiver key has three spellings across this function: receiver here and in
    // OffsetMoveScript, eventReceiver in classes such as UICheckBoxSelector, and Receiver in
    // iTweenGroup and LabelTick. Copying a key from one class's template to another's needs a
    // check against the lists.
    classes.add<UIButtonEventScript>("UIButtonEventScript")
        .field("receiver", &UIButtonEventScript::receiver)
        .field("functionName", &UIButtonEventScript::functionName)
        .field("keyEvent", &UIButtonEventScript::keyEvent)
        .field("isCanChangeBackgroundByState", &UIButtonEventScript::isCanChangeBackgroundByState)
        .field("isLockSelf", &UIButtonEventScript::isLockSelf)
        .field("isLockAll", &UIButtonEventScript::isLockAll)
        .field("spriteBackground", &UIButtonEventScript::spriteBackground)
        .field("labelButtonName", &UIButtonEventScript::labelButtonName)
        .field("lockDuration", &UIButtonEventScript::lockDuration);
    classes.add<NavipaneItem>("NavipaneItem")
        .field("labelName", &NavipaneItem::labelName)
        .field("spriteBackground", &NavipaneItem::spriteBackground)
        .field("selectionIndex", &NavipaneItem::selectionIndex)
        .field("radioButtonRoot", &NavipaneItem::radioButtonRoot)
        .field("spriteIds", &NavipaneItem::spriteIds);
    // An entry without fields still matters, since the name is what makes the class known to
    // templates; it just has no settings to offer.
    classes.add<Navigator>("Navigator");
    classes.add<EmptyListHint>("EmptyListHint")
        .field("list", &EmptyListHint::list)
        .field("label", &EmptyListHint::label)
        .field("text", &EmptyListHint::text)
        .field("delay", &EmptyListHint::delay);
    classes.add<UICheckBoxSelector>("UICheckBoxSelector")
        .field("eventReceiver", &UICheckBoxSelector::eventReceiver)
        .field("functionName", &UICheckBoxSelector::functionName)
        .field("keyEvent", &UICheckBoxSelector::keyEvent);
    classes.add<AttributeUiSetScript>("AttributeUiSetScript").field("tableName", &AttributeUiSetScript::tableName);
    // Two receivers with different jobs: Receiver and functionName get the report when the whole
    // group ends, while eventReceiver gets the message of each tween whose entry has callback set.
    // Left empty, eventReceiver becomes the group's own node, which is what lets the group advance
    // through its steps. The entries of itStyles are read by the codec above. groupIndex and
    // startGroup have no key, as OnStart and OnNext set them while the group plays.
    classes.add<iTweenGroup>("iTweenGroup")
        .field("groupId", &iTweenGroup::groupId)
        .field("Receiver", &iTweenGroup::Receiver)
        .field("itStyles", &iTweenGroup::itStyles)
        .field("loop", &iTweenGroup::loop)
        .field("mStopImmediate", &iTweenGroup::mStopImmediate)
        .field("eventReceiver", &iTweenGroup::eventReceiver)
        .field("functionName", &iTweenGroup::functionName);
    // For the groups listed here, Receiver and functionName from their own templates don't last:
    // startGroups points both at the sequence just before it starts a group. The eventReceiver and
    // functionName of this entry are for the end of the whole sequence. Without isBeginSelf the
    // sequence waits for somebody to call OnStart.
    classes.add<iTweenSequence>("iTweenSequence")
        .field("groups", &iTweenSequence::groups)
        .field("eventReceiver", &iTweenSequence::eventReceiver)
        .field("functionName", &iTweenSequence::functionName)
        .field("isBeginSelf", &iTweenSequence::isBeginSelf);
    // tg may be left out when an iTweenGroup sits on the same node, because group() falls back to
    // that one. As with a sequence, the receiver and function name given here replace the group's
    // own at each start. duration is the pause between repeated starts, and 0 means a single
    // start.
    classes.add<ActiveTweenGroup>("ActiveTweenGroup")
        .field("tg", &ActiveTweenGroup::tg)
        .field("eventReceiver", &ActiveTweenGroup::eventReceiver)
        .field("functionName", &ActiveTweenGroup::functionName)
        .field("duration", &ActiveTweenGroup::duration);
    // Upper and lower case are part of a key, and this list mixes them: maxFrameCount but
    // MaxDelayBetweenTaps. The strings follow the member names letter for letter throughout the
    // function.
    classes.add<TouchFlagScript>("TouchFlagScript")
        .field("textures", &TouchFlagScript::textures)
        .field("maxFrameCount", &TouchFlagScript::maxFrameCount)
        .field("MaxDelayBetweenTaps", &TouchFlagScript::MaxDelayBetweenTaps);
    classes.add<TapMarkerHost>("TapMarkerHost").field("marker", &TapMarkerHost::marker);
    classes.add<FrameWorkViewScript>("FrameWorkViewScript")
        .field("labelTitle", &FrameWorkViewScript::labelTitle)
        .field("btnBack", &FrameWorkViewScript::btnBack)
        .field("btnHelp", &FrameWorkViewScript::btnHelp)
        .field("btnRevert", &FrameWorkViewScript::btnRevert)
        .field("navipanes", &FrameWorkViewScript::navipanes)
        .field("props", &FrameWorkViewScript::props)
        .field("functionName", &FrameWorkViewScript::functionName);
    // callWhenFinished is used with no eventReceiver beside it, unlike in TweenPositionStep,
    // MoneyAnimationNext or SM_Alpha, where the two come as a pair.
    classes.add<KeyboardViewScript>("KeyboardViewScript")
        .field("labelInput", &KeyboardViewScript::labelInput)
        .field("labelButtonName", &KeyboardViewScript::labelButtonName)
        .field("labelInfo", &KeyboardViewScript::labelInfo)
        .field("callWhenFinished", &KeyboardViewScript::callWhenFinished)
        .field("view_tip", &KeyboardViewScript::view_tip);
    classes.add<FPropertyItem>("FPropertyItem")
        .field("labelVal", &FPropertyItem::labelVal)
        .field("spriteIcon", &FPropertyItem::spriteIcon)
        .field("btnAdd", &FPropertyItem::btnAdd)
        .field("property", &FPropertyItem::property);
    classes.add<CDListItemViewScript>("CDListItemViewScript")
        .field("labelTime", &CDListItemViewScript::labelTime)
        .field("labelType", &CDListItemViewScript::labelType)
        .field("buttonIcon", &CDListItemViewScript::buttonIcon)
        .field("button", &CDListItemViewScript::button)
        .field("tweenColor", &CDListItemViewScript::tweenColor);
    // Takes the same five keys as CDListItemViewScript plus cdType, yet it's a separate class
    // name, so a template has to pick the right one of the two.
    classes.add<CDListItemViewer>("CDListItemViewer")
        .field("labelTime", &CDListItemViewer::labelTime)
        .field("labelType", &CDListItemViewer::labelType)
        .field("buttonIcon", &CDListItemViewer::buttonIcon)
        .field("button", &CDListItemViewer::button)
        .field("tweenColor", &CDListItemViewer::tweenColor)
        .field("cdType", &CDListItemViewer::cdType);
    // cdType is a key here as well as in CDListItemViewer, each stored in its own class's member.
    classes.add<CDListViewScript>("CDListViewScript")
        .field("listItem", &CDListViewScript::listItem)
        .field("grid", &CDListViewScript::grid)
        .field("checkObj", &CDListViewScript::checkObj)
        .field("btnObj", &CDListViewScript::btnObj)
        .field("spriteCDListBackground", &CDListViewScript::spriteCDListBackground)
        .field("cdType", &CDListViewScript::cdType)
        .field("isHide", &CDListViewScript::isHide);
    // Neither the value nor the number of blocks has a key; both come at run time through setValue
    // and setBlockSize. allBlocks is the stock of dividers setBlockSize draws from. At most 14 are
    // ever used, since kMaxBlocks is 15 and n blocks take n - 1; a shorter list simply gives fewer
    // dividers. forceRedValue is compared directly with the bar's value, so it's on the same
    // scale, 0.35 by default.
    classes.add<UISliderBlock>("UISliderBlock")
        .field("spriteBlock", &UISliderBlock::spriteBlock)
        .field("spriteForceground", &UISliderBlock::spriteForceground)
        .field("spriteBackground", &UISliderBlock::spriteBackground)
        .field("backgroundSpeed", &UISliderBlock::backgroundSpeed)
        .field("forceRedValue", &UISliderBlock::forceRedValue)
        .field("forceGreenName", &UISliderBlock::forceGreenName)
        .field("forceRedName", &UISliderBlock::forceRedName)
        .field("allBlocks", &UISliderBlock::allBlocks);
    classes.add<DraggableItem>("DraggableItem")
        .field("distance", &DraggableItem::distance)
        .field("isPressScale", &DraggableItem::isPressScale);
    classes.add<DroppableItem>("DroppableItem");
    classes.add<Scrollable>("Scrollable")
        .field("moveDuration", &Scrollable::moveDuration)
        .field("waitDuration", &Scrollable::waitDuration)
        .field("vertical", &Scrollable::vertical);
    classes.add<TweenAnim>("TweenAnim").field("target", &TweenAnim::target);
    classes.add<DestroyTween>("DestroyTween");
    classes.add<SAlphaScript>("SAlphaScript").field("wids", &SAlphaScript::wids);
    classes.add<AlphaScript>("AlphaScript")
        .field("mAlphaValue", &AlphaScript::mAlphaValue)
        .field("mWidget", &AlphaScript::mWidget);
    classes.add<ShineScript>("ShineScript")
        .field("target", &ShineScript::target)
        .field("duration", &ShineScript::duration)
        .field("count", &ShineScript::count)
        .field("shineColor", &ShineScript::shineColor);
    classes.add<OffsetMoveScript>("OffsetMoveScript")
        .field("target", &OffsetMoveScript::target)
        .field("receiver", &OffsetMoveScript::receiver)
        .field("duration", &OffsetMoveScript::duration)
        .field("count", &OffsetMoveScript::count)
        .field("speed", &OffsetMoveScript::speed);
    classes.add<SpriteChangeImage>("SpriteChangeImage")
        .field("sprite", &SpriteChangeImage::sprite)
        .field("spriteName", &SpriteChangeImage::spriteName)
        .field("index", &SpriteChangeImage::index);
    // Shares the names from, to, method, style, delay and duration with the entries of an
    // iTweenGroup, but here they're keys of the component itself, so the TweenStyle codec plays no
    // part.
    classes.add<TweenPositionStep>("TweenPositionStep")
        .field("from", &TweenPositionStep::from)
        .field("to", &TweenPositionStep::to)
        .field("method", &TweenPositionStep::method)
        .field("style", &TweenPositionStep::style)
        .field("delay", &TweenPositionStep::delay)
        .field("duration", &TweenPositionStep::duration)
        .field("eventReceiver", &TweenPositionStep::eventReceiver)
        .field("callWhenFinished", &TweenPositionStep::callWhenFinished)
        .field("eventFactor", &TweenPositionStep::eventFactor);
    // Only some of the movement keys carry the position prefix: positionTo, positionDelay and
    // positionMethod do, while duration stands without it.
    classes.add<MoneyAnimationNext>("MoneyAnimationNext")
        .field("eventReceiver", &MoneyAnimationNext::eventReceiver)
        .field("callWhenFinished", &MoneyAnimationNext::callWhenFinished)
        .field("positionTo", &MoneyAnimationNext::positionTo)
        .field("duration", &MoneyAnimationNext::duration)
        .field("positionDelay", &MoneyAnimationNext::positionDelay)
        .field("positionMethod", &MoneyAnimationNext::positionMethod)
        .field("waitDuration", &MoneyAnimationNext::waitDuration);
    classes.add<UIUVAnimation>("UIUVAnimation")
        .field("texture", &UIUVAnimation::texture)
        .field("uvWidth", &UIUVAnimation::uvWidth)
        .field("uvHeight", &UIUVAnimation::uvHeight)
        .field("duration", &UIUVAnimation::duration)
        .field("playtype", &UIUVAnimation::playtype)
        .field("isPlaying", &UIUVAnimation::isPlaying);
    // The first key is mParnt, spelt as the member is, and FuncName begins with a capital where
    // other classes have functionName.
    classes.add<IndexScript>("IndexScript")
        .field("mParnt", &IndexScript::mParnt)
        .field("index", &IndexScript::index)
        .field("FuncName", &IndexScript::FuncName);
    classes.add<CloseMenuScript>("CloseMenuScript").field("menu", &CloseMenuScript::menu);
    classes.add<ClipPanelRangView>("ClipPanelRangView")
        .field("ComponentParents", &ClipPanelRangView::ComponentParents)
        .field("GameCam", &ClipPanelRangView::GameCam);
    classes.add<SelectQianJing>("SelectQianJing").field("QianJing", &SelectQianJing::QianJing);
    classes.add<TriggerBeat>("TriggerBeat").field("trigger", &TriggerBeat::trigger);
    classes.add<SM_ActiveThisTimedC>("SM_ActiveThisTimedC")
        .field("activeTime", &SM_ActiveThisTimedC::activeTime)
        .field("activeTarget", &SM_ActiveThisTimedC::activeTarget);
    // The last key is callWhenFinish, without the ending it has in SM_Alpha and TweenPositionStep.
    // This class and SM_destroyThisTimed below differ by one letter in name and have only
    // destroyTime in common.
    classes.add<SM_destroyThisTimedC>("SM_destroyThisTimedC")
        .field("destroyTime", &SM_destroyThisTimedC::destroyTime)
        .field("skillTime", &SM_destroyThisTimedC::skillTime)
        .field("eventReceiver", &SM_destroyThisTimedC::eventReceiver)
        .field("callWhenFinish", &SM_destroyThisTimedC::callWhenFinish);
    classes.add<SM_destroyThisTimed>("SM_destroyThisTimed").field("destroyTime", &SM_destroyThisTimed::destroyTime);
    classes.add<SM_CacheTransform>("SM_CacheTransform");
    classes.add<SM_Rotation>("SM_Rotation")
        .field("rotationX", &SM_Rotation::rotationX)
        .field("rotationY", &SM_Rotation::rotationY)
        .field("rotationZ", &SM_Rotation::rotationZ);
    classes.add<RandomRotation>("RandomRotation")
        .field("rotationMaxX", &RandomRotation::rotationMaxX)
        .field("rotationMaxY", &RandomRotation::rotationMaxY)
        .field("rotationMaxZ", &RandomRotation::rotationMaxZ);
    classes.add<RotationSelf>("RotationSelf").field("Speed", &RotationSelf::Speed);
    // The leading underscores of _from and _to belong to the keys; plain from and to are the
    // spelling in TweenPositionStep, SM_Alpha and ParticleTweenScale.
    classes.add<Rotation>("Rotation")
        .field("gobj", &Rotation::gobj)
        .field("_from", &Rotation::_from)
        .field("_to", &Rotation::_to)
        .field("frames", &Rotation::frames)
        .field("isF2T", &Rotation::isF2T);
    classes.add<activateWithDelay>("activateWithDelay")
        .field("activateThis", &activateWithDelay::activateThis)
        .field("delay", &activateWithDelay::delay);
    classes.add<ActiveGameObject>("ActiveGameObject")
        .field("eventReceiver", &ActiveGameObject::eventReceiver)
        .field("functionName", &ActiveGameObject::functionName)
        .field("functionName2", &ActiveGameObject::functionName2)
        .field("functionName3", &ActiveGameObject::functionName3);
    classes.add<HideAndDestroy>("HideAndDestroy");
    classes.add<Destroy>("Destroy").field("target", &Destroy::target);
    classes.add<ScaleScript>("ScaleScript")
        .field("screenWidth", &ScaleScript::screenWidth)
        .field("screenHeight", &ScaleScript::screenHeight);
    {
        using namespace com::tav::resolution;
        // These classes live in another namespace, and the braces keep its using directive from
        // reaching the rest of the function, where a name found in both namespaces would be
        // ambiguous. The registered strings carry no namespace at all, so a class name has to be
        // unique across both for templates to tell them apart.
        classes.add<ResolutionAdapter>("ResolutionAdapter");
        classes.add<ResolutionTextureAdapter>("ResolutionTextureAdapter");
        classes.add<ResolutionPanelHelp>("ResolutionPanelHelp");
        classes.add<ResolutionSceneHelp>("ResolutionSceneHelp")
            .field("scaleTag", &ResolutionSceneHelp::scaleTag)
            .field("additionScale", &ResolutionSceneHelp::additionScale);
        // Has the same two keys as ResolutionSceneHelp, bound to this class's own members.
        classes.add<ResolutionTextureHelp>("ResolutionTextureHelp")
            .field("scaleTag", &ResolutionTextureHelp::scaleTag)
            .field("additionScale", &ResolutionTextureHelp::additionScale);
        classes.add<CameraResize>("CameraResize").field("camera", &CameraResize::camera);
    }
    classes.add<UV_Rotate>("UV_Rotate")
        .field("rotateSpeed", &UV_Rotate::rotateSpeed)
        .field("texture", &UV_Rotate::texture)
        .field("rotationCenter", &UV_Rotate::rotationCenter);
    classes.add<SM_Alpha>("SM_Alpha")
        .field("method", &SM_Alpha::method)
        .field("style", &SM_Alpha::style)
        .field("delay", &SM_Alpha::delay)
        .field("duration", &SM_Alpha::duration)
        .field("ignoreTimeScale", &SM_Alpha::ignoreTimeScale)
        .field("steeperCurves", &SM_Alpha::steeperCurves)
        .field("eventReceiver", &SM_Alpha::eventReceiver)
        .field("callWhenFinished", &SM_Alpha::callWhenFinished)
        .field("from", &SM_Alpha::from)
        .field("to", &SM_Alpha::to);
    // The key reads duartion, exactly like the member, although SM_Alpha just above uses duration.
    // Changing the string would cut off templates that use the present spelling, so treat it as
    // part of the data format.
    classes.add<SM_alphaThis>("SM_alphaThis")
        .field("delay", &SM_alphaThis::delay)
        .field("duartion", &SM_alphaThis::duartion)
        .field("mRender", &SM_alphaThis::mRender);
    classes.add<ShadeBlockScript>("ShadeBlockScript").field("alpha", &ShadeBlockScript::alpha);
    classes.add<Delay>("Delay").field("delayTime", &Delay::delayTime);
    classes.add<AnimationRandLoop>("AnimationRandLoop").field("delay", &AnimationRandLoop::delay);
    classes.add<RenderQueueSetting>("RenderQueueSetting")
        .field("rendQ", &RenderQueueSetting::rendQ)
        .field("delay", &RenderQueueSetting::delay)
        .field("isUI", &RenderQueueSetting::isUI);
    // The class and its first key differ only in the case of the first letter: CreateFontTexture
    // is the component, createFontTexture a value inside it.
    classes.add<CreateFontTexture>("CreateFontTexture")
        .field("createFontTexture", &CreateFontTexture::createFontTexture)
        .field("font", &CreateFontTexture::font);
    classes.add<ParticleSystemScale>("ParticleSystemScale")
        .field("particle", &ParticleSystemScale::particle)
        .field("render", &ParticleSystemScale::render)
        .field("duration", &ParticleSystemScale::duration)
        .field("target", &ParticleSystemScale::target)
        .field("current", &ParticleSystemScale::current);
    // Has timing keys in common with SM_Alpha, delay, duration, ignoreTimeScale and steeperCurves,
    // but lacks method, style and the pair that names a receiver and its function.
    classes.add<ParticleTweenScale>("ParticleTweenScale")
        .field("delay", &ParticleTweenScale::delay)
        .field("duration", &ParticleTweenScale::duration)
        .field("ignoreTimeScale", &ParticleTweenScale::ignoreTimeScale)
        .field("steeperCurves", &ParticleTweenScale::steeperCurves)
        .field("tweenGroup", &ParticleTweenScale::tweenGroup)
        .field("particle", &ParticleTweenScale::particle)
        .field("render", &ParticleTweenScale::render)
        .field("from", &ParticleTweenScale::from)
        .field("to", &ParticleTweenScale::to)
        .field("oldSize", &ParticleTweenScale::oldSize);
    // The registered name starts with a small letter, as does activateWithDelay, because it
    // repeats the C++ class name.
    classes.add<scaleThisTimed>("scaleThisTimed")
        .field("scale", &scaleThisTimed::scale)
        .field("delayBeforeBegin", &scaleThisTimed::delayBeforeBegin)
        .field("scaleUpTime", &scaleThisTimed::scaleUpTime)
        .field("remainScaled", &scaleThisTimed::remainScaled)
        .field("scaleDownTime", &scaleThisTimed::scaleDownTime);
    classes.add<JinJieUp>("JinJieUp");
    classes.add<TranslateViewScript>("TranslateViewScript");
    classes.add<FPSScript>("FPSScript");
    classes.add<AnimationGizmos>("AnimationGizmos");
    classes.add<PathLineMove>("PathLineMove");
    classes.add<TRects>("TRects")
        .field("xSize", &TRects::xSize)
        .field("ySize", &TRects::ySize)
        .field("forward", &TRects::forward)
        .field("speed", &TRects::speed)
        .field("waitTime", &TRects::waitTime)
        .field("isStepBy", &TRects::isStepBy)
        .field("prefab", &TRects::prefab)
        .field("eventReceiver", &TRects::eventReceiver)
        .field("backwardFunctionName", &TRects::backwardFunctionName)
        .field("forwardFunctionName", &TRects::forwardFunctionName);
    // The same keys as TRects except isStepBy, which only TRects offers. A key added to one of
    // these lists isn't added to the other.
    classes.add<TLines>("TLines")
        .field("xSize", &TLines::xSize)
        .field("ySize", &TLines::ySize)
        .field("forward", &TLines::forward)
        .field("speed", &TLines::speed)
        .field("waitTime", &TLines::waitTime)
        .field("prefab", &TLines::prefab)
        .field("eventReceiver", &TLines::eventReceiver)
        .field("backwardFunctionName", &TLines::backwardFunctionName)
        .field("forwardFunctionName", &TLines::forwardFunctionName);
    classes.add<LabelStopwatch>("LabelStopwatch")
        .field("label", &LabelStopwatch::label)
        .field("ts_duration", &LabelStopwatch::ts_duration)
        .field("max", &LabelStopwatch::max)
        .field("isSkipOnce", &LabelStopwatch::isSkipOnce);
    // The tp_ and ts_ prefixes keep two sets of timings apart, each with its own delay and
    // duration, so neither word appears as a key without a prefix.
    classes.add<LabelTick>("LabelTick")
        .field("label", &LabelTick::label)
        .field("tp_delay", &LabelTick::tp_delay)
        .field("tp_duration", &LabelTick::tp_duration)
        .field("clipType", &LabelTick::clipType)
        .field("clipRang", &LabelTick::clipRang)
        .field("ts_delay", &LabelTick::ts_delay)
        .field("ts_duration", &LabelTick::ts_duration)
        .field("ts_from", &LabelTick::ts_from)
        .field("ts_to", &LabelTick::ts_to)
        .field("Receiver", &LabelTick::Receiver);
    // The limit is called max here and in LabelStopwatch, but maxTick in the two TickShine classes
    // below, while isSkipOnce is spelt alike in all four.
    classes.add<LabelTickUpdater>("LabelTickUpdater")
        .field("target", &LabelTickUpdater::target)
        .field("max", &LabelTickUpdater::max)
        .field("isSkipOnce", &LabelTickUpdater::isSkipOnce);
    classes.add<LabelUpdateShine>("LabelUpdateShine")
        .field("labelTarget", &LabelUpdateShine::labelTarget)
        .field("eventReceiver", &LabelUpdateShine::eventReceiver)
        .field("functionName", &LabelUpdateShine::functionName);
    classes.add<TickShineElement>("TickShineElement")
        .field("target", &TickShineElement::target)
        .field("maxTick", &TickShineElement::maxTick)
        .field("isSkipOnce", &TickShineElement::isSkipOnce)
        .field("duration", &TickShineElement::duration);
    // Repeats the four keys of TickShineElement and adds shineColor and label, so a change to the
    // shared four has to be made in both lists.
    classes.add<TickShineLabelElement>("TickShineLabelElement")
        .field("target", &TickShineLabelElement::target)
        .field("maxTick", &TickShineLabelElement::maxTick)
        .field("isSkipOnce", &TickShineLabelElement::isSkipOnce)
        .field("duration", &TickShineLabelElement::duration)
        .field("shineColor", &TickShineLabelElement::shineColor)
        .field("label", &TickShineLabelElement::label);
}

}  // namespace framework
