#pragma once

#include <string>

#include "engine/reflect/TypeInfo.h"

/// A row of the level table.
struct CSVLevel {
  static void Describe(engine::Fields<CSVLevel>& fields);

  int id = 0;
  int themeId = 0;
  int difficult = 0;
  std::string juiceInfo;
  std::string fruits;
  std::string magicBottle;
  std::string barrierJuicer;
  std::string newFruit;
  int isAutoSynchronizingToTask = 0;
};

/// An entry of the content shell, and the category it is listed under.
struct CSVTypeData {
  static void Describe(engine::Fields<CSVTypeData>& fields);

  int id = 0;
  std::string type;
  int typeId = 0;
  std::string name;
  std::string description;
};

/// A question of the content shell's quiz.
struct CSVQuesion {
  static void Describe(engine::Fields<CSVQuesion>& fields);

  int id = 0;
  std::string description;
  std::string rightAnswer;
  std::string wrongAnswer;
};

/// A row of a table of settings: a key, the name of its value's type, the value and a remark.
struct CSVConfig {
  static void Describe(engine::Fields<CSVConfig>& fields);

  std::string objectKey;
  std::string objectType;
  std::string objectValue;
  std::string desc;
};
