#pragma once
// Text inside HTML, as bookmark files carry it: character references and white space.
#include <string>
#include <string_view>

namespace kvl::cli {

// Appends to `text` what `raw` (UTF-8 from between tags or from an attribute) shows:
// character references ending in ";" are turned into their characters (numeric
// ones, and the named ones that bookmark files use; any other "&" stays as it
// is), and each run of white space in the markup becomes one space, with none
// at either end. White space written as a reference is kept as it is.
void AppendHtmlText(std::string_view raw, std::string& text);

// Appends `text` (UTF-8) so that AppendHtmlText gives it back unchanged, in a text or
// in a double-quoted attribute: "&", "<", ">" and the double quote as
// references, and every white space that the markup would fold (line breaks,
// tabs, a space at either end or beside another) as a numeric reference.
void AppendHtmlEscaped(std::string_view text, std::string& out);

} // namespace kvl::cli
