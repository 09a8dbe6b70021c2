#include "app_support/AppTest.h"

#include "app/Launch.h"
#include "app/Options.h"
#include "engine/scene/Scenes.h"

void AppTest::Register(engine::TypeRegistry& /*types*/) { app::Install(); }

void AppTest::UseSettings(std::string_view overlay) { config.settings = app::SettingsWith(overlay); }

void AppTest::Launch(std::string_view scene) { engine::Single<engine::Scenes>().Launch(scene); }
