#pragma once

#include <QString>

namespace linetally {

// A caption without its access-key markers, as Qt draws it: "&&" stands for one ampersand, and
// an ampersand before any other character marks that character as the access key and is
// dropped, as is a lone one at the end. "Se&ttings..." reads "Settings...", "Dial && &hang up"
// reads "Dial & hang up". What screen readers announce for a caption, and the text whose width
// it takes.
QString WithoutAccessKeys(const QString& caption);

} // namespace linetally
