/*
 * Lists for each record the names under which its members are reached. CsvRecords uses such a name
 * as a column name or a row id, and the lookup is exact, so a changed string here needs the same
 * change in the table.
 */
#include "foundation/tables/TableRecords.h"

#include "engine/reflect/Fields.h"

// The list-like members are plain text and take their cells unsplit. The last one is an int, so
// its cell must be "1" rather than "true", which fails to parse.
void CSVLevel::Describe(engine::Fields<CSVLevel>& fields) {
  fields.Add("id", &CSVLevel::id)
      .Add("themeId", &CSVLevel::themeId)
      .Add("difficult", &CSVLevel::difficult)
      .Add("juiceInfo", &CSVLevel::juiceInfo)
      .Add("fruits", &CSVLevel::fruits)
      .Add("magicBottle", &CSVLevel::magicBottle)
      .Add("barrierJuicer", &CSVLevel::barrierJuicer)
      .Add("newFruit", &CSVLevel::newFruit)
      .Add("isAutoSynchronizingToTask", &CSVLevel::isAutoSynchronizingToTask);
}

void CSVTypeData::Describe(engine::Fields<CSVTypeData>& fields) {
  fields.Add("id", &CSVTypeData::id)
      .Add("type", &CSVTypeData::type)
      .Add("typeId", &CSVTypeData::typeId)
      .Add("name", &CSVTypeData::name)
      .Add("description", &CSVTypeData::description);
}

void CSVQuesion::Describe(engine::Fields<CSVQuesion>& fields) {
  fields.Add("id", &CSVQuesion::id)
      .Add("description", &CSVQuesion::description)
      .Add("rightAnswer", &CSVQuesion::rightAnswer)
      .Add("wrongAnswer", &CSVQuesion::wrongAnswer);
}

void CSVConfig::Describe(engine::Fields<CSVConfig>& fields) {
  fields.Add("objectKey", &CSVConfig::objectKey)
      .Add("objectType", &CSVConfig::objectType)
      .Add("objectValue", &CSVConfig::objectValue)
      .Add("desc", &CSVConfig::desc);
}
