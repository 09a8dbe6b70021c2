/*
 * Hands the widget classes to the type registry as template arguments, so a class that is renamed
 * or removed stops the build here instead of failing at run time. The includes and the `Add` calls
 * go through the folders in the same order, from animation to windows. A new widget needs its
 * header in the first list and its name in the second.
 */
#include "widgets/WidgetTypes.h"

#include "engine/reflect/TypeRegistry.h"
#include "widgets/animation/DelayActAnimator.h"
#include "widgets/animation/PresetTween.h"
#include "widgets/animation/TimeTrigger.h"
#include "widgets/animation/UIAmnScale.h"
#include "widgets/animation/UIBhvAmn.h"
#include "widgets/animation/UIButtonItem.h"
#include "widgets/animation/UIGroupAnimate.h"
#include "widgets/animation/UIGroupFade.h"
#include "widgets/animation/UIHorseRaceLamp.h"
#include "widgets/animation/UIImageFlyTo.h"
#include "widgets/assets/DataLists.h"
#include "widgets/bars/LerpBar.h"
#include "widgets/bars/UIAmountBar.h"
#include "widgets/bars/UIAnimateBar.h"
#include "widgets/bars/UIProgressAmount.h"
#include "widgets/bars/UISliderPin.h"
#include "widgets/buttons/EventForward.h"
#include "widgets/buttons/EventTriggerListener.h"
#include "widgets/buttons/UIButtonGroup.h"
#include "widgets/buttons/UIGroupTab.h"
#include "widgets/buttons/UIInputCounter.h"
#include "widgets/buttons/UISettingButton.h"
#include "widgets/buttons/UIToggle.h"
#include "widgets/fit/AutoFit.h"
#include "widgets/fit/UISafeArea.h"
#include "widgets/gray/SpriteGray.h"
#include "widgets/gray/TextGray.h"
#include "widgets/gray/UIImageGray.h"
#include "widgets/index/UIColorIndex.h"
#include "widgets/index/UIFrameIndex.h"
#include "widgets/index/UIPositionIndex.h"
#include "widgets/index/UISwitchChild.h"
#include "widgets/input/CameraSurround.h"
#include "widgets/input/DragRaycast.h"
#include "widgets/input/InputPhoneVibrate.h"
#include "widgets/input/UIMobileInput.h"
#include "widgets/labels/TextMarkers.h"
#include "widgets/labels/UILoadingDot.h"
#include "widgets/labels/UIRollNumber.h"
#include "widgets/labels/UITextSpacing.h"
#include "widgets/labels/UITextTimer.h"
#include "widgets/labels/UITextType.h"
#include "widgets/layout/Bhv3DShapeLayout.h"
#include "widgets/layout/BhvHexLayout.h"
#include "widgets/layout/BhvLineLayout.h"
#include "widgets/layout/CircleLayouts.h"
#include "widgets/layout/UIGridPattern.h"
#include "widgets/layout/UILayoutFill.h"
#include "widgets/lists/UIDisplayList.h"
#include "widgets/lists/UIDropList.h"
#include "widgets/lists/UIPageView.h"
#include "widgets/motion/BhvBullet.h"
#include "widgets/motion/BhvMoveTo.h"
#include "widgets/motion/BhvShake.h"
#include "widgets/motion/BhvTrackTo.h"
#include "widgets/motion/Followers.h"
#include "widgets/motion/Rotators.h"
#include "widgets/motion/Scrollers.h"
#include "widgets/sprites/BhvAtlasAnimate.h"
#include "widgets/sprites/BhvAtlasFrame.h"
#include "widgets/sprites/BhvSpriteIndex.h"
#include "widgets/sprites/BhvTextureIndex.h"
#include "widgets/sprites/UIAtlasFrame.h"
#include "widgets/sprites/UIFrameAnimate.h"
#include "widgets/sprites/UIScrollImage.h"
#include "widgets/sprites/UVLooper.h"
#include "widgets/states/AnimatorStates.h"
#include "widgets/states/BhvFSM.h"
#include "widgets/timers/BhvTimer.h"
#include "widgets/timers/LifeTimes.h"
#include "widgets/waves/BhvSine.h"
#include "widgets/waves/BhvSineRotate.h"
#include "widgets/waves/SineColor.h"
#include "widgets/windows/UIBase.h"
#include "widgets/windows/UIPopAnimate.h"
#include "widgets/windows/UIPopUpMove.h"

// The using directive lets classes of `Dax::DragRaycast` be listed by their bare names. It stands
// inside the body so that those names do not spread to the rest of the file.
void RegisterWidgetTypes(engine::TypeRegistry& types) {
  using namespace Dax::DragRaycast;
  // One call for each folder.
  types.Add<DelayActAnimator, PresetTween, TimeTrigger, UIAmnScale, UIBhvAmn, UIButtonItem, UIGroupAnimate, UIGroupFade,
            UIHorseRaceLamp, UIImageFlyTo>();
  // All four come from `DataLists.h`, the one header of the assets folder.
  types.Add<ColorArray, PositionArray, ScriptableObjectList, ScriptableSpriteList>();
  // `UIAmountLerpBar`, `UISliceLerpBar` and `UISlicedProgressBar` have no include named after
  // them; look for them in the other headers of the bars folder.
  types.Add<UIAmountBar, UIAmountLerpBar, UIAnimateBar, UIProgressAmount, UISliceLerpBar, UISlicedProgressBar,
            UISliderPin>();
  types.Add<EventForward, EventTriggerListener, UIButtonGroup, UIGroupTab, UIInputCounter, UISettingButton, UIToggle>();
  // Apart from `UISafeArea`, no class here has an include of its own name; the folder's other
  // header is `AutoFit.h`.
  types.Add<CameraAutoFit, CanvasAutoFit, FitDropWater, FullAutoFit, GameRootFit, SpriteAutoFIt, SpriteLandAutoFit,
            UISafeArea>();
  // The two `Single` classes have no include of their own and come with the other gray headers.
  types.Add<SpriteGray, SpriteGraySingle, TextGray, UIImageGray, UIImageGraySingle>();
  // `UIPivotIndex` has no include named after it, unlike the other four.
  types.Add<UIColorIndex, UIFrameIndex, UIPivotIndex, UIPositionIndex, UISwitchChild>();
  types.Add<CameraSurround, DragRaycastManager, DragRaycastReceiver, InputPhoneVibrate, UIDragRaycast, UIMobileInput>();
  // `TypeWrite`, `TypeWriterLabel`, `UIRollCustom` and `UITextRollTo` have no include of their own
  // name, so removing a labels header that seems unused can break this call.
  types.Add<TypeWrite, TypeWriterLabel, UILoadingDot, UIRollCustom, UIRollNumber, UITextRollTo, UITextSpacing,
            UITextTimer, UITextType>();
  // The two circle classes have no include of their own name; `CircleLayouts.h` is the grouped
  // header of this folder.
  types.Add<Bhv3DShapeLayout, BhvCircle2D, BhvCircleLayout, BhvHexLayout, BhvLineLayout, UIGridPattern, UILayoutFill>();
  types.Add<UIDisplayList, UIDropList, UIPageHandle, UIPageView>();
  // Besides `BhvBullet`, `BhvMoveTo`, `BhvShake` and `BhvTrackTo`, the classes come through
  // headers named for a group: `Followers.h`, `Rotators.h` and `Scrollers.h`.
  types.Add<BhvAngleClamp, BhvBullet, BhvCameraFollow, BhvMoveTo, BhvPin, BhvRotate, BhvRotateAlone, BhvRotateAround,
            BhvShake, BhvTrackTo, MoveRepeat, UIAmnMove>();
  types.Add<BhvAtlasAnimate, BhvAtlasFrame, BhvSpriteIndex, BhvTextureIndex, UIAtlasFrame, UIFrameAnimate,
            UIScrollImage, UVLooper>();
  // Only `BhvFSM` has a header of its own name; the folder's other include is `AnimatorStates.h`.
  types.Add<BhvFSM, FSMClearSignals, FSMMessagePass, FSMRandomValue>();
  // `LifeTimes.h` is a grouped header too: neither `BhvEasyRecycle` nor `BhvLifeTime` has an
  // include named after it.
  types.Add<BhvEasyRecycle, BhvLifeTime, BhvTimer>();
  types.Add<BhvSine, BhvSineGroup, BhvSineRotate, MaterialSineColor, UISineColor>();
  // `UIPopUpAmnBase` has no include of its own name.
  types.Add<UIBase, UIPopAnimate, UIPopUpAmnBase, UIPopUpMove>();
}
