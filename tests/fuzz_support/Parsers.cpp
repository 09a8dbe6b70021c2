// The targets that read the game's own formats: tables, rich text and templates.

#include <cmath>

#include "engine/assets/Markup.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/GlyphQuads.h"
#include "engine/text/Utf8.h"
#include "foundation/tables/CsvHelper.h"
#include "foundation/tables/TableRecords.h"
#include "fuzz_support/Target.h"
#include "game/level/CodePairs.h"

using namespace engine;
using namespace DaxUtils::EasyCSV;

namespace fuzz {
namespace {

/// A column for each way in which a cell is read.
struct EveryKind {
  // Each name is the heading of a column, so an input must use these headings to reach the
  // matching readers.
  static void Describe(Fields<EveryKind>& fields) {
    fields.Add("long", &EveryKind::whole).Add("float", &EveryKind::real).Add("bool", &EveryKind::flag);
    fields.Add("enum", &EveryKind::choice).Add("ints", &EveryKind::wholes).Add("floats", &EveryKind::reals);
    fields.Add("strings", &EveryKind::texts);
  }

  std::int64_t whole = 0;
  float real = 0;
  bool flag = false;
  Alignment choice{};
  std::vector<int> wholes;
  std::vector<float> reals;
  std::vector<std::string> texts;
};

}  // namespace

void TakeTable(std::string_view input) {
  const CsvTable table{"table", input, true, true};
  // The table writes itself out and a copy parses that text, so the first reading stays at hand to
  // compare with.
  const std::vector<CsvTable::Row> again = CsvTable(table).GetDataList(table.GetData());
  // Checked before the loops, which index the second reading by the row count of the first.
  Require(std::ssize(again) == table.RowCount(), "a written table reads back with all its rows");
  for (int row = 0; row < table.RowCount(); ++row) {
    for (int column = 0; column < std::ssize(again[row]); ++column) {
      Require(again[row][column] == table.Read(row, column), "a written cell reads back the same");
    }
  }

  // The results are dropped here and below; what counts is that reading any cell as any kind ends
  // cleanly.
  CsvHelper::ConvertToDictionary<EveryKind>(table);
  EveryKind settings;
  CsvHelper::ConvertToObject(table, settings);
  for (const CSVLevel& level : CsvHelper::ConvertToList<CSVLevel>(table)) {
    try {
      ParseCodePairs("fruits", level.fruits);
    } catch (const Error& error) {
      // A bad cell may be refused, but the message has to begin with the name passed to
      // ParseCodePairs, so that whoever reads it can find the column.
      Require(std::string_view(error.what()).starts_with("fruits"), "a bad cell is named");
    }
  }
}

void TakeRichText(std::string_view input) {
  constexpr Rect kBox{{0, 0}, {400, 120}};
  constexpr std::size_t kMostDrawn = 8;  // drawing is slow, and the same for every letter
  const Font& font = Single<Font>();
  const std::size_t length = DecodeUtf8(input).size();
  // With rich text off, tags are ordinary letters: "<b>" must give three characters, one for each
  // decoded code point.
  Require(LayOutText(font, input, {.rich = false}, kBox).characters.size() == length, "plain text is shown whole");

  TextLayout layout = LayOutText(font, input, {.wrap = true, .fit = true}, kBox);
  for (const PlacedCharacter& character : layout.characters) {
    // One test covers all three numbers, because an infinity or NaN in any of them makes the sum
    // infinite or NaN.
    Require(std::isfinite(character.origin.x + character.origin.y + character.size), "a letter has a place");
  }
  // The minimum keeps resize from adding blank characters to a short layout: 3 stay 3, while 500
  // become 8.
  layout.characters.resize(std::min(layout.characters.size(), kMostDrawn));
  Mesh mesh;
  AddGlyphQuads(mesh, layout, {.followsTags = true, .growth = 2}, Single<GlyphAtlas>());
}

void TakeTemplate(std::string_view input) {
  try {
    SceneObject& tree = BuildTree(ParseMarkup(input, "input.xml"));
    SceneObject& shelf = Single<World>().CreateDormant("shelf");
    // The clone hangs under the shelf, apart from the original, so each of the two trees is
    // destroyed on its own.
    tree.Clone(&shelf);
    shelf.DestroyNow();
    tree.DestroyNow();
  } catch (const Error& error) {
    // Refusing a template is a proper outcome, provided the message points into the file: the name
    // input.xml given above must appear in it, followed by a colon.
    Require(std::string_view(error.what()).find(".xml:") != std::string_view::npos, error.what());
  }
}

}  // namespace fuzz
