// A new P-equalisation mark checked against the P carried over to next year.
#include "fertilisers/LANNOITA.h"
#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using LANNOITA::PTasauksenMuutos;
using A = common::Answer;

// The sign of the carried-over balance decides the outcome. Above zero, a mark that ends or denies
// the period is refused outright. Below zero, such a mark needs a yes, which resets the balance.
// At zero, it is the mark for a continuing period that gets questioned.
TEST(PTasauksenMuutos, MarkAgainstTheCarriedOverBalance)
{
    const QString eiVoiLoppua =
        "Koska siirtyvä P-tase on suurempi kuin 0, ei tasausjakso voi loppua eikä saada arvoa \"Ei tasausta\"";
    // The balance is part of the expected wording, so rows using this text or the next must have
    // -12 as their balance.
    const QString lopetetaanko =
        "Lohkon P-tase on -12. Lopetetaanko tasausjakso merkitsemällä siirtyvä P-tase nollaksi?";
    const QString eiTasaustaKysymys =
        "Lohkon P-tase on nyt -12. Jos lohkolla ei haluta käyttää P:n tasausta, niin tase merkitään nollaksi?";
    const QString kesken = "Tase on 0. Onko tasausjakso todella kesken (normaalisti tasausjakso loppuu kun tase=0)?";
    // One mark to check. The answers are queued in the order the questions come, and viestit lists
    // the texts that must appear; an empty list demands silence.
    struct Tapaus {
        const char* nimi;
        bool kerro;
        qint32 tase;
        QString merkinta;
        QList<A> vastaukset;
        PTasauksenMuutos tulos;
        QStringList viestit;
    };
    // Turning kerro off silences the refusal and skips the question at zero, where the mark simply
    // stands. The question for a negative balance is still asked, because without an answer the
    // code could not choose between resetting the balance and cancelling.
    const QList<Tapaus> tapaukset{
        {"+5 ends: refused, told why", true, 5, "P-tasaus loppuu", {}, PTasauksenMuutos::Peru, {eiVoiLoppua}},
        {"+5 no period: refused, told why", true, 5, "ei P-tasausta", {}, PTasauksenMuutos::Peru, {eiVoiLoppua}},
        {"+5 starts", true, 5, "P-tasaus alkaa", {}, PTasauksenMuutos::Pysyy, {}},
        {"+5 an empty mark", true, 5, "", {}, PTasauksenMuutos::Pysyy, {}},
        {"-12 ends, Yes", true, -12, "P-tasaus loppuu", {A::Yes}, PTasauksenMuutos::Nollaa, {lopetetaanko}},
        {"-12 ends, No", true, -12, "P-tasaus loppuu", {A::No}, PTasauksenMuutos::Peru, {lopetetaanko}},
        {"-12 no period, Yes", true, -12, "ei P-tasausta", {A::Yes}, PTasauksenMuutos::Nollaa, {eiTasaustaKysymys}},
        {"-12 going on", true, -12, "P-tasaus kesken", {}, PTasauksenMuutos::Pysyy, {}},
        {"0 going on, No", true, 0, "P-tasaus kesken", {A::No}, PTasauksenMuutos::Peru, {kesken}},
        {"0 going on, Yes", true, 0, "P-tasaus kesken", {A::Yes}, PTasauksenMuutos::Pysyy, {kesken}},
        {"0 ends", true, 0, "P-tasaus loppuu", {}, PTasauksenMuutos::Pysyy, {}},
        // A mark as another program or an older version stored it, with blanks around.
        {"+5 ends, stored with blanks", true, 5, "P-tasaus loppuu  ", {}, PTasauksenMuutos::Peru, {eiVoiLoppua}},
        {"0 going on, stored with blanks", true, 0, " P-tasaus kesken", {A::No}, PTasauksenMuutos::Peru, {kesken}},
        {"not telling: +5 ends is refused in silence", false, 5, "P-tasaus loppuu", {}, PTasauksenMuutos::Peru, {}},
        {"not telling: 0 going on stands", false, 0, "P-tasaus kesken", {}, PTasauksenMuutos::Pysyy, {}},
        {"not telling: -12 ends still asks",
         false,
         -12,
         "P-tasaus loppuu",
         {A::No},
         PTasauksenMuutos::Peru,
         {lopetetaanko}},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.nimi);
        // A new presenter for each row keeps unused answers and recorded messages from leaking
        // into the next one. The answers must be queued before the call, which asks its questions
        // while it runs.
        testing_support::RecordingPresenter boxes;
        for (A vastaus : t.vastaukset)
            boxes.answer(vastaus);
        EXPECT_EQ(LANNOITA::TarkistaPTasauksenMuutos(t.kerro, t.tase, t.merkinta), t.tulos);
        EXPECT_EQ(boxes.texts(), t.viestit);
        // Rows that expect silence have no message to inspect, and calling first() on an empty
        // list is not allowed.
        if (!boxes.messages.isEmpty()) {
            const common::Message& m = boxes.messages.first();
            if (t.tase > 0) {
                EXPECT_EQ(m.icon, common::Icon::Information);
            } else {
                EXPECT_EQ(m.icon, common::Icon::Question);
                // At zero the dialog also preselects No, so pressing Enter cancels the mark. For a
                // negative balance no such default is expected.
                EXPECT_EQ(m.buttons, t.tase == 0 ? common::Buttons::YesNoDefaultNo : common::Buttons::YesNo);
                // Unanswered, the new mark is taken back and the balance kept.
                EXPECT_EQ(m.unattended, A::No);
            }
        }
    }
}

} // namespace
