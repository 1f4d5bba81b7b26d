#include "common/PdfTuloste.h"
#include "support/RecordingPresenter.h"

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

// Without a printer the printout may go to a PDF file instead; unanswered, no
// file is saved.
TEST(PdfTuloste, WithoutAPrinterTheUserIsAskedForAFile)
{
    const std::pair<common::Answer, bool> tapaukset[] = {{common::Answer::Yes, true}, {common::Answer::No, false}};
    for (const auto& [vastaus, tallennetaan] : tapaukset) {
        testing_support::RecordingPresenter boxes;
        boxes.answer(vastaus);
        EXPECT_EQ(common::TallennetaankoPdfTiedostoksi(), tallennetaan);
        ASSERT_EQ(boxes.messages.size(), 1);
        EXPECT_EQ(boxes.messages[0].text, common::EiTulostintaKysymys);
        EXPECT_EQ(boxes.messages[0].buttons, common::Buttons::YesNo);
        EXPECT_EQ(boxes.messages[0].unattended, common::Answer::No);
    }
}

} // namespace
