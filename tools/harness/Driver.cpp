/*
 * Turns a line of text into an action on the current runtime and a JSON answer. Execute takes the
 * first word as a name, finds it in the table that the constructor fills, and hands the remaining
 * words to that command, which draws them off in order and writes its findings into the answer. A
 * command refuses by throwing, and Execute turns the exception into an answer too, so a bad line
 * does not end the session.
 */
#include "harness/Driver.h"

#include <cmath>

#include "engine/audio/Mixer.h"
#include "engine/core/Error.h"
#include "engine/core/Json.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"
#include "engine/host/Screenshot.h"
#include "engine/java/Java.h"
#include "engine/reflect/Codec.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Preferences.h"
#include "game/App.h"
#include "game/level/GameCtrl.h"
#include "game/level/GameData.h"
#include "harness/Levels.h"
#include "harness/SceneReport.h"
#include "harness/Windows.h"
#include "sandbox/Sandbox.h"

using namespace engine;

namespace harness {
namespace {

constexpr double kFramesPerSecond = 60;

// Time is rounded to whole frames: 0.5 runs 30, 0.01 runs one, and 0.005 runs none. Zero just
// reports the present state.
void StepCommand(Arguments& arguments, Json& answer) {
  const float seconds = arguments.Number();
  if (seconds < 0) throw Error("time cannot run backwards");
  for (auto frames = std::llround(seconds * kFramesPerSecond); frames > 0; --frames) {
    Runtime::Current().RunFrame(1 / kFramesPerSecond);
  }
  answer["frame"] = Time().frame();
  answer["time"] = Time().now();
  answer["scene"] = Single<Scenes>().currentName();
}

void FieldsCommand(Arguments& arguments, Json& answer) {
  // Read in its own statement, because C++ fixes no order for evaluating the arguments of one call
  // and the id must be taken before the word.
  const int id = arguments.Int();
  answer["fields"] = ReportFields(id, arguments.Word());
}

void PrefsCommand(Arguments&, Json& answer) {
  // Made an object at once, so that having no preferences gives {} and not null.
  Json& prefs = answer["prefs"] = Json::object();
  for (const auto& entry : Prefs().entries()) {
    // An entry holds one of several types; visiting it keeps that type in the JSON, so a number
    // does not become text.
    std::visit([&](const auto& value) { prefs[entry.first] = value; }, entry.second);
  }
}

// Without an argument it lists what can be shown; with one it shows that window and adds nothing
// to the answer.
void ShowCommand(Arguments& arguments, Json& answer) {
  if (arguments.empty()) {
    answer["windows"] = WindowTypes();
  } else {
    ShowWindow(arguments.Word());
  }
}

void CallsCommand(Arguments&, Json& answer) {
  Json& calls = answer["calls"] = Json::array();
  for (const JavaCall& call : Single<Java>().calls().Take()) calls.push_back(call.ToJson());
}

void PushCommand(Arguments& arguments, Json&) {
  const std::string interfaceName = arguments.Word();
  const std::string method = arguments.Word();
  // The JSON may hold blanks, so it takes the whole rest of the line. Leaving it out means no
  // arguments, while text that does not parse is refused before anything is pushed.
  const auto values = arguments.empty() ? Json::array() : ParseJson(arguments.Rest());
  if (!values) throw Error("the arguments are not JSON");
  sandbox::Push(interfaceName, method, *values);
}

void LedgerCommand(Arguments&, Json& answer) {
  // Read once, so that the three figures belong to the same moment.
  const sandbox::Ledger ledger = sandbox::ReadLedger();
  answer["coins"] = ledger.coins;
  answer["redPacketNumber"] = ledger.redPacketNumber;
  answer["withdrawnCents"] = ledger.withdrawnCents;
}

void StateCommand(Arguments&, Json& answer) {
  answer["level"] = App::GameData().lv();
  answer["score"] = App::GameData().score();
  answer["isTaskComplete"] = App::GameCtrl().isTaskComplete;
  Json& orders = answer["orders"] = Json::array();
  for (const S_TaskInfo& order : App::GameCtrl().taskInfo) {
    orders.push_back({{"typeId", order.typeId}, {"needNum", order.needNum}, {"ownNum", order.ownNum}});
  }
}

void LevelCommand(Arguments& arguments, Json&) { StartLevel(arguments.Int()); }

}  // namespace

// Keeps a view and no copy, so the caller's text must outlive this object, as the line does in
// Execute.
Arguments::Arguments(std::string_view text) : text(Trim(text)) {}

// From "tap 10 20" it returns "tap" and leaves "10 20". The last word has no blank after it, and
// the search result npos then takes everything.
std::string Arguments::Word() {
  if (empty()) throw Error("an argument is missing");
  const std::string word{text.substr(0, text.find_first_of(" \t"))};
  text = Trim(text.substr(word.size()));
  return word;
}

int Arguments::Int() { return ParseValue<int>(Word()); }

float Arguments::Number() { return ParseValue<float>(Word()); }

Vec2 Arguments::Point() {
  // Named first so that x takes the earlier word and y the later.
  const float x = Number();
  return {x, Number()};
}

// Empties the text as it returns it, so empty() holds afterwards. Blanks at either end have been
// trimmed by then; those inside remain.
std::string Arguments::Rest() { return std::string(std::exchange(text, {})); }

Driver::Driver() {
  AddTimeAndPointerCommands();
  AddInspectionCommands();
}

// The pointer commands capture this object, since a press and its later move and release must go
// through the same pointer.
void Driver::AddTimeAndPointerCommands() {
  commands["step"] = StepCommand;
  commands["tap"] = [this](Arguments& arguments, Json&) { pointer.Tap(arguments.Point()); };
  commands["down"] = [this](Arguments& arguments, Json&) { pointer.Down(arguments.Point()); };
  commands["move"] = [this](Arguments& arguments, Json&) { pointer.Move(arguments.Point()); };
  commands["up"] = [this](Arguments& arguments, Json&) { pointer.Up(arguments.Point()); };
  // Uses the rest of the line, so text with spaces is entered whole.
  commands["type"] = [this](Arguments& arguments, Json&) { pointer.Enter(arguments.Rest()); };
  commands["level"] = LevelCommand;
  commands["quit"] = [](Arguments&, Json&) { Runtime::Current().Quit(); };
}

void Driver::AddInspectionCommands() {
  commands["tree"] = [](Arguments&, Json& answer) { answer["nodes"] = ReportTree(); };
  commands["fields"] = FieldsCommand;
  commands["show"] = ShowCommand;
  // The path too is the rest of the line, so it may contain spaces.
  commands["shot"] = [](Arguments& arguments, Json&) { TakeScreenshot().SavePng(arguments.Rest()); };
  commands["state"] = StateCommand;
  commands["prefs"] = PrefsCommand;
  commands["calls"] = CallsCommand;
  commands["push"] = PushCommand;
  commands["ledger"] = LedgerCommand;
  commands["sounds"] = [](Arguments&, Json& answer) { answer["sounds"] = Audio().TakePlayed(); };
  commands["log"] = [](Arguments&, Json& answer) { answer["log"] = Runtime::Current().log().TakeLines(); };
}

Json Driver::Execute(std::string_view line) {
  try {
    Arguments arguments{line};
    // A blank line gives the empty name, which is not in the table and is refused like any unknown
    // command.
    const std::string name = arguments.empty() ? "" : arguments.Word();
    const auto command = commands.find(name);
    if (command == commands.end()) throw Error("unknown command " + Quoted(name));
    // Lives inside the try block, so what a command wrote before it threw is dropped with it.
    Json answer{{"ok", true}};
    command->second(arguments, answer);
    return answer;
  } catch (const std::exception& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace harness
