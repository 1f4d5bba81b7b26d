// The input rules of the ledger pages' fields.
#include "records/Kirjanpitosyotteet.h"

#include "support/RecordingPresenter.h"

#include <gtest/gtest.h>

namespace {

using records::Kirjanpitokentta;
using K = Kirjanpitokentta;

// A key typed into a field holding a text: let through as given, changed or refused.
TEST(Kirjanpitosyotteet, KeysTypedIntoTheFields)
{
    // The int odotettu holds what the call must return: the key itself when it passes, another
    // character when it is changed, or 0 when it is refused. A null viesti means that no message
    // box may appear.
    struct Tapaus {
        Kirjanpitokentta kentta;
        QString teksti;
        char16_t nappain;
        int odotettu;
        const char* viesti;
    };
    // The limits are tried from both sides. SiirtyvaN takes a 9 after "99" because 999 is the
    // maximum, but a 0 after "100" would make 1000 and is refused with a message. A character of
    // the wrong kind is refused silently, as is a sign once the field holds text. The date row
    // with ten characters shows that typing an eleventh is still let through.
    const QList<Tapaus> tapaukset{
        {K::Ravinne, "999", u'9', u'9', nullptr},
        {K::Ravinne, "9999", u'1', 0, "Kentässä sallitaan enintään  4 merkkiä"},
        {K::Ravinne, "12", u'a', 0, nullptr},
        {K::SiirtyvaN, "99", u'9', u'9', nullptr},
        {K::SiirtyvaN, "100", u'0', 0, "Suurin sallittu lukuarvo on  999"},
        {K::Siirtyva, "", u'-', u'-', nullptr},
        {K::Siirtyva, "1", u'+', 0, nullptr},
        {K::Tase, "", u'+', u'+', nullptr},
        {K::SiemenKgHa, "9999", u'9', 0, "Kentässä sallitaan enintään  4 merkkiä"},
        {K::SiemenYht, "99999", u'9', u'9', nullptr},
        {K::Pvm, "1", u',', u'.', nullptr},
        {K::Pvm, "1.5.2026xx", u'1', u'1', nullptr},
        {K::SatoKgHa, "1000", u'0', u'0', nullptr},
        {K::SatoKgHa, "10000", u'0', 0, "Lukuarvon on oltava välillä 0.. 99999."},
        {K::SatoKgHa, "12", u',', u'.', nullptr},
        {K::SatoKgHa, "12", u'x', 0, nullptr},
        {K::SatoYht, "12", u'.', 0, nullptr},
        {K::Desimaali, "0", u',', u'.', nullptr},
        {K::Vuosi, "", u'+', u'+', nullptr},
        {K::Vuosi, "20", u'-', 0, nullptr},
        {K::Muokkaus, QString(50, u'a'), u'a', 0, "Kentässä sallitaan enintään  50 merkkiä."},
        {K::Vapaa, "", u'#', u'#', nullptr},
    };
    for (const Tapaus& t : tapaukset) {
        SCOPED_TRACE(t.teksti.toStdString() + " + " + QString(QChar(t.nappain)).toStdString());
        // A new recorder for each row keeps one row's message from counting in the next. It is not
        // passed to the call, so it has to exist before the call is made.
        testing_support::RecordingPresenter boxes;
        EXPECT_EQ(records::KirjanpitokentanNappain(t.kentta, {t.teksti, false}, t.nappain), t.odotettu);
        // The whole list is compared, so a second message fails the row just as a missing one
        // does.
        EXPECT_EQ(boxes.texts(), t.viesti ? QStringList{t.viesti} : QStringList());
    }
}

TEST(Kirjanpitosyotteet, PastedTextsAndLeavingTheField)
{
    struct Liitos {
        Kirjanpitokentta kentta;
        QString teksti;
        bool kelpaa;
    };
    // A pasted text is judged as a whole: "-12" passes, but "1-2" fails because its sign is not
    // first. The date field takes "1.5.2026 klo 12" here, although trailing text on a date is an
    // error for KirjanpitokentanVirhe.
    for (const Liitos& l :
         {Liitos{K::Ravinne, "12a", false}, Liitos{K::Ravinne, "10000", false}, Liitos{K::Ravinne, "9999", true},
          Liitos{K::SiirtyvaN, "1000", false}, Liitos{K::Siirtyva, "-12", true}, Liitos{K::Siirtyva, "1-2", false},
          Liitos{K::SatoKgHa, "100000", false}, Liitos{K::SatoKgHa, "4500,5", true}, Liitos{K::SatoYht, "12.5", false},
          Liitos{K::Vuosi, "abcd", false}, Liitos{K::Muokkaus, QString(51, u'a'), false},
          Liitos{K::Pvm, "1.5.2026 klo 12", true}})
        EXPECT_EQ(records::KelpaakoKirjanpitokenttaan(l.kentta, l.teksti), l.kelpaa) << l.teksti.toStdString();

    // Leaving a figure box cuts nothing: a longer figure can only be one the file holds.
    struct Poistuminen {
        Kirjanpitokentta kentta;
        QString teksti;
        QString jaljella;
    };
    // Blanks are trimmed before the length is cut. Cutting " " and 36 letters to 35 characters
    // first would leave only 34 letters after the trim. Commas become points in a date but stay in
    // a yield.
    for (const Poistuminen& p :
         {Poistuminen{K::Pvm, " 12.05.2026x ", "12.05.2026"}, Poistuminen{K::Pvm, "15,05,25", "15.05.25"},
          Poistuminen{K::Pvm, " 1,5, ", "1.5."}, Poistuminen{K::Ravinne, "123456", "123456"},
          Poistuminen{K::Siirtyva, "+1190", "+1190"}, Poistuminen{K::SiirtyvaN, "12345", "12345"},
          Poistuminen{K::Kasvilaji, " " + QString(36, u'o'), QString(35, u'o')},
          Poistuminen{K::Muokkaus, " Kyntö ", "Kyntö"}, Poistuminen{K::SatoKgHa, "4500,5", "4500,5"},
          Poistuminen{K::SiemenKgHa, "12345", "12345"}})
        EXPECT_EQ(records::KirjanpitokentastaPoistuttaessa(p.kentta, p.teksti), p.jaljella) << p.teksti.toStdString();
}

// One rule for every ledger date and yield, whichever box or entry the text comes from.
TEST(Kirjanpitosyotteet, WhatTheLedgerKeepsAsADateOrAYield)
{
    struct Tapaus {
        Kirjanpitokentta kentta;
        QString teksti;
        // An empty optional means that the ledger keeps the text.
        std::optional<QString> virhe;
    };
    const std::optional<QString> pvm = records::EiPaivamaara;
    const std::optional<QString> sato = records::EiSatoluku;
    // A blank date and one without a year are kept, but a full date must exist in the calendar:
    // 29.2.2024 passes and 29.2.2025 does not. A lone separator or sign is no yield, while ".5"
    // is, and 99999 is the last whole figure accepted.
    const QList<Tapaus> tapaukset{
        {K::Pvm, "", {}},
        {K::Pvm, "   ", {}},
        {K::Pvm, "1.5.26", {}},
        {K::Pvm, " 01.05.2026 ", {}},
        {K::Pvm, "1,5,26", {}},
        {K::Pvm, "1.5.", {}},
        {K::Pvm, "29.2.2024", {}},
        {K::Pvm, "45ab-99", pvm},
        {K::Pvm, "31.2.2026", pvm},
        {K::Pvm, "29.2.2025", pvm},
        {K::Pvm, ".", pvm},
        {K::Pvm, "toukokuu", pvm},
        {K::Pvm, "01.05.2026xx", pvm},
        {K::Pvm, "2026-05-01", pvm},
        {K::SatoKgHa, "", {}},
        {K::SatoKgHa, "4500", {}},
        {K::SatoKgHa, "4500,5", {}},
        {K::SatoKgHa, ".5", {}},
        {K::SatoKgHa, "99999", {}},
        {K::SatoKgHa, ".", sato},
        {K::SatoKgHa, ",", sato},
        {K::SatoKgHa, "-", sato},
        {K::SatoKgHa, "-45", sato},
        {K::SatoKgHa, "abc", sato},
        {K::SatoKgHa, "45ab", sato},
        {K::SatoKgHa, "100000", sato},
    };
    for (const Tapaus& t : tapaukset) {
        EXPECT_EQ(records::KirjanpitokentanVirhe(t.kentta, t.teksti), t.virhe) << t.teksti.toStdString();
        // The yes-or-no answer must agree with the error text on every row, so a rule changed in
        // one function has to hold in the other.
        EXPECT_EQ(records::KelpaakoKirjanpitoon(t.kentta, t.teksti), !t.virhe) << t.teksti.toStdString();
    }
}

} // namespace
