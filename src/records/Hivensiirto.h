#pragma once

#include "records/Siirtolahde.h"

namespace records {
class KirjanpitosivutMalli;
}

namespace basSUUNNITELMA {

// The planned trace fertilisation as one line into the trace-element fields of
// the page, and its elements with this year; different entries are replaced
// only after asking (the line) or left to the user (the year). Failures end it
// without a word.
void SiirraHivenetKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde);

// The line itself: each trace fertiliser's name and kg/ha, " kg/ha" after the
// last, at most 70 characters; with one amount the fertiliser's own name,
// with more the element's short form.
QString Hivenlannoitusteksti(const QList<Hivenpaikka>& hivenet);

} // namespace basSUUNNITELMA
