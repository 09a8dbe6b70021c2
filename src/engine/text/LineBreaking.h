#pragma once

namespace engine {

/// Whether a line may end between these two characters: between ideographs and after spaces, but not inside a word or
/// a number, before closing punctuation or after opening punctuation.
bool CanBreakBetween(char32_t before, char32_t after);

/// Whether the character leaves no ink, so that it may hang over the end of a line.
bool IsBlank(char32_t code);

}  // namespace engine
