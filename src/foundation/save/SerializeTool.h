#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Fields.h"
#include "foundation/text/StringExtentions.h"

/// Copying between records of different types, and grids as text.
namespace SerializeTool {

void CopyFields(const engine::TypeInfo& inputType, const void* input, const engine::TypeInfo& outputType, void* output);

/// Gives each described field of the output the value of the input's field of the same name and type, if there is one.
template <class TIn, class TOut>
void CopyObjectFields(const TIn& input, TOut& output) {
  CopyFields(engine::TypeOf<TIn>(), &input, engine::TypeOf<TOut>(), &output);
}

/// A new record with those fields of the input that it has too.
template <class TOut, class TIn>
TOut CloneObject(const TIn& tIn) {
  TOut output{};
  CopyObjectFields(tIn, output);
  return output;
}

/// The grid in a text whose rows are divided by `split1` and cells by `split0`. Without a converter, of defaults.
template <class T>
std::vector<std::vector<T>> Load2DFromString(std::string_view array2dStr,
                                             const std::function<T(const std::string&)>& converter, char split0,
                                             char split1) {
  std::vector<std::vector<T>> grid;
  for (const auto& cells : DaxUtils::StringExtentions::Split2DArray(array2dStr, split0, split1)) {
    std::vector<T>& row = grid.emplace_back();
    for (const std::string& cell : cells) row.push_back(converter ? converter(cell) : T{});
  }
  return grid;
}

/// The inverse of Load2DFromString.
template <class T, std::invocable<const T&> Converter>
std::string Save2DToString(const std::vector<std::vector<T>>& array2d, Converter converter, char split0, char split1) {
  std::string text;
  for (std::size_t row = 0; row < array2d.size(); ++row) {
    if (row > 0) text += split1;
    for (std::size_t column = 0; column < array2d[row].size(); ++column) {
      if (column > 0) text += split0;
      text += converter(array2d[row][column]);
    }
  }
  return text;
}

/// The same with each element as its plain text.
template <class T>
std::string Save2DToString(const std::vector<std::vector<T>>& array2d, char split0, char split1) {
  const auto plainText = [](const T& element) { return fmt::to_string(element); };
  return Save2DToString(array2d, plainText, split0, split1);
}

}  // namespace SerializeTool
