/*
 * Turns the trace fertilisers planned for a parcel into two ledger page texts: a line of amounts,
 * and a list of elements with the current year. The plan's entries are read from the source and,
 * unless every amount is zero, formatted and compared with what the page holds. The two fields are
 * decided separately, so one can change while the other stays.
 */
#include "records/Hivensiirto.h"

#include "common/Clock.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "records/KirjanpitosivutMalli.h"

#include <QDate>
#include <algorithm>

namespace basSUUNNITELMA {

QString Hivenlannoitusteksti(const QList<Hivenpaikka>& hivenet)
{
    const auto maaria =
        std::count_if(hivenet.cbegin(), hivenet.cend(), [](const Hivenpaikka& h) { return h.kgHa != 0; });
    QString teksti;
    for (const Hivenpaikka& h : hivenet) {
        if (h.nimi.trimmed().isEmpty())
            continue;
        // B gets no separator, so the text reads right only when B, if present, is the first named
        // entry.
        const bool ensimmainen = h.aine == "B";
        if (maaria == 1)
            teksti += (ensimmainen ? "" : ", ") + h.nimi.trimmed() + common::Str(h.kgHa);
        else
            teksti += (ensimmainen ? "B-lan" : ",  " + h.aine + "-lan.") + common::Str(h.kgHa);
    }
    teksti += " kg/ha";
    // Without B the text opens with a separator. Two characters go, so ",  Cu-lan." keeps one
    // leading blank; the caller therefore compares trimmed texts.
    if (teksti.startsWith(','))
        teksti.remove(0, 2);
    return teksti.left(70);
}

void SiirraHivenetKirjanpitoon(records::KirjanpitosivutMalli& sivut, const Siirtolahde& lahde)
{
    try {
        const QList<Hivenpaikka> hivenet = Suunnitelluthivenet(lahde);
        // An empty list passes all_of as well and ends with the same warning.
        if (std::all_of(hivenet.cbegin(), hivenet.cend(), [](const Hivenpaikka& h) { return h.kgHa == 0; })) {
            common::show("Lohkolle ei ole suunniteltu hivenlannoitusta.", common::Icon::Warning);
            return;
        }
        const QString teksti = Hivenlannoitusteksti(hivenet);
        const QString vanha = sivut.teksti("txtHivenet").trimmed();
        if (vanha.isEmpty() || vanha == teksti.trimmed() ||
            common::ask("Hivenlannoitteen kirjanpidossa on merkintöjä. Saako ne muuttaa?", common::Icon::Question,
                        common::Buttons::YesNoDefaultNo, common::Answer::No) == common::Answer::Yes)
            sivut.aseta("txtHivenet", teksti);

        QString aineet;
        for (const Hivenpaikka& h : hivenet) {
            if (!h.nimi.trimmed().isEmpty())
                aineet += ", " + h.aine;
        }
        if (aineet.startsWith(", "))
            aineet.remove(0, 2);
        // Named entries B and Cu in 2024 give "B, Cu: 2024"; the amounts play no part.
        const QString vuosi = aineet + ": " + QString::number(common::today().year());
        const QString viimeksi = sivut.teksti("txtHivViimeksi").trimmed();
        if (viimeksi.isEmpty() || viimeksi == vuosi)
            sivut.aseta("txtHivViimeksi", vuosi);
        else
            common::show("Päivitä käsin hivenlannoituksen toteutusvuosi.", common::Icon::Warning);
    } catch (const std::exception&) {
    }
}

} // namespace basSUUNNITELMA
