#include "common/PdfTuloste.h"

#include <gtest/gtest.h>

namespace {

TEST(PdfTuloste, TheFileIsNamedAfterThePrintoutsTitle)
{
    const std::pair<QString, QString> tapaukset[] = {
        {"Suunnitelma, vilja- ja rypsilohkot", "Suunnitelma, vilja- ja rypsilohkot.pdf"},
        {"Lomake 102 B", "Lomake 102 B.pdf"},
        {"Mäkelän pellot", "Mäkelän pellot.pdf"},
        // A slash would name a folder; the others no desktop takes in a name.
        {"Lannoitteet/lohko", "Lannoitteet-lohko.pdf"},
        {"a\\b:c*d?e\"f<g>h|i", "a-b-c-d-e-f-g-h-i.pdf"},
        {"  Kaksi\trivin\notsikko  ", "Kaksi rivin otsikko.pdf"},
        {"Loppuu pisteeseen.", "Loppuu pisteeseen.pdf"},
        {"", "Tuloste.pdf"},
        {"   ", "Tuloste.pdf"},
        {"..", "Tuloste.pdf"},
    };
    for (const auto& [otsikko, nimi] : tapaukset)
        EXPECT_EQ(common::PdfTiedostonNimi(otsikko), nimi) << otsikko.toStdString();
}

} // namespace
