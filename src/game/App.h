#pragma once

class AmnCommon;
class AudioManager;
class BarrierItemCtrl;
class ConfigManager;
class CoroutineCtrl;
class DataManager;
class EasyPoolMgr;
class EffectCtrl;
class FruitItemCtrl;
class GameCtrl;
class GameData;
class PropCtrl;
class ThemeCtrl;
class TimeRecord;
class TipManager;
class UIManager;
struct NodeRecordCtrl;

/// The game's start-up sequence, and the way to each of its services.
namespace App {

/// Brings up the save, the tables, the day record and the reward layer, and resumes at the saved level.
void Init();
/// Initialises the reward layer. It runs again once the reward mode is known, for the economies that it switched on.
void RBManagerInit();

::AmnCommon& AmnCommon();
::AudioManager& AudioManager();
::BarrierItemCtrl& BarrierItemCtrl();
::ConfigManager& ConfigManager();
::CoroutineCtrl& CoroutineCtrl();
::DataManager& DataManager();
::EffectCtrl& EffectCtrl();
::FruitItemCtrl& FruitItemCtrl();
::GameCtrl& GameCtrl();
::GameData& GameData();
::NodeRecordCtrl& NodeRecordCtrl();
::PropCtrl& PropCtrl();
::ThemeCtrl& ThemeCtrl();
::TimeRecord& TimeRecord();
::TipManager& TipManager();

/// These two belong to a scene, and are null while no scene has them.
::EasyPoolMgr* EasyPoolMgr();
::UIManager* UIManager();

}  // namespace App
