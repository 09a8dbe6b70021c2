#pragma once

#include <string>
#include <string_view>

// Pictures as the SDK sends them: PNG files in base64 text. One that cannot be made is the empty text.
namespace sandbox {

std::string ArtAsBase64(std::string_view name);
std::string QrCodeAsBase64(const std::string& text, int side);

}  // namespace sandbox
