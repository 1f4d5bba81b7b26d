/*
 * Turns the notice's lines into printout rows and tells how each row prints. The two functions
 * depend on each other through the row texts alone: the empty row added by the first is what the
 * second recognises as the start of the instruction.
 */
#include "plans/ViallisetLohkot.h"

#include "plandb/Yhteenveto.h"

namespace plans {

QList<Tulosterivi5> viallistenLohkojenTulosterivit(const QStringList& rivit)
{
    auto tulosterivit = basTULOSTE::UudetTulosterivit5();
    for (const QString& rivi : rivit)
        basTULOSTE::LisaaTulosterivi5(tulosterivit, rivi, "", "", "", "");
    // This row must stay truly empty: the row kinds tell it from the two-blank separator by its
    // text.
    basTULOSTE::LisaaTulosterivi5(tulosterivit, "", "", "", "", "");
    for (const char* ohje :
         {"Korvaa näistä lohkoista ", "lannoite YM Nurmen NK1 (2009)", "lannoitteella YM Nurmen NK1 (2010)"})
        basTULOSTE::LisaaTulosterivi5(tulosterivit, QString::fromUtf8(ohje), "", "", "", "");
    return tulosterivit;
}

platform::report::RowMarks viallistenLohkojenRivilajit()
{
    using platform::report::RowKind;
    return [](const QList<QStringList>& rivit) {
        QList<platform::report::RowMark> lajit(rivit.size());
        // Once set, the flag stays set, so each row after the first empty one is a note. For the
        // rows "A", "x", two blanks, "B", "", "y", the headings are "A" and "B" and the note is
        // "y".
        bool ohjeet = false;
        for (qsizetype r = 0; r < rivit.size(); ++r) {
            const QString teksti = rivit[r].value(0);
            if (ohjeet) {
                lajit[r].kind = RowKind::Note;
            } else if (teksti.isEmpty()) {
                ohjeet = true;
            } else if (r == 0 || rivit[r - 1].value(0) == "  ") {
                lajit[r].kind = RowKind::SectionHeading;
            }
        }
        return lajit;
    };
}

} // namespace plans
