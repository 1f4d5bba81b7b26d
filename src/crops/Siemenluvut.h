#pragma once

#include <QString>

// The number boxes of the seed dialog and the variety list: a decimal comma is
// taken in as a point, and a figure is shown with a point and a zero before it.
namespace crops::siemenluvut {

// The leading number, read with either decimal sign (a paste or code may bring a comma).
double luku(const QString& teksti);
// The same in single precision, held at the largest single.
float yksinkertainen(const QString& teksti);
// A number as the boxes show it: a point for the decimal sign and a zero before it.
QString pisteteksti(QString teksti);

} // namespace crops::siemenluvut
