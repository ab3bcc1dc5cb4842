#pragma once
// Percent-encoding of URL parts and HTML forms.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::http {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// The UTF-8 bytes of text with letters, digits and "-", "_", ".", "~" kept, a space as "+",
// and every other byte as "%XX" (upper-case hex).
std::string percentEncode(std::string_view text);

// "name=value&name=value" in the given order, both sides percent-encoded.
std::string encodeForm(const FormFields& fields);

}  // namespace platform::http
