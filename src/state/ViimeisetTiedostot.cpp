/*
 * Keeps the recent plans newest first and tells listeners after each change. Additions go through
 * the same cut to the maximum length, while menu positions count from 1 and the list from 0.
 */
#include "state/ViimeisetTiedostot.h"

#include "common/Presenter.h"
#include "common/Tiedostot.h"

void ViimeisetTiedostot::asetaPolut(const QStringList& polut)
{
    polut_ = polut.mid(0, basTIEDOSTOT::ViimeisiaEnintaan);
    emit muuttui();
}

void ViimeisetTiedostot::LisaaViimeisiin(const QString& polku)
{
    // A path already listed moves to the front; an eighth path pushes out the last.
    QStringList uudet{polku};
    for (const QString& vanha : std::as_const(polut_)) {
        if (vanha != polku)
            uudet << vanha;
    }
    asetaPolut(uudet);
}

void ViimeisetTiedostot::PoistaViimeisista(int i)
{
    if (i < 1 || i > polut_.size())
        return;
    polut_.removeAt(i - 1);
    emit muuttui();
}

QString ViimeisetTiedostot::valikkoteksti(int i, const QString& ohjelmakansio) const
{
    QString polku = polut_.value(i - 1);
    // With folder "/a/", entry 2 "/a/x.s10" reads "2. x.s10".
    if (!ohjelmakansio.isEmpty() && polku.startsWith(ohjelmakansio))
        polku = polku.mid(ohjelmakansio.size());
    return QString::number(i) + ". " + polku;
}

QString ViimeisetTiedostot::avattavaPolku(int i)
{
    // An i outside the list gives an empty path, and the removal below ignores it.
    const QString polku = polut_.value(i - 1);
    if (!basTIEDOSTOT::TiedostoOnOlemassa(polku, true)) {
        PoistaViimeisista(i);
        return {};
    }
    // A file refused here stays in the list.
    if (polku.right(3).toUpper() != "S10") {
        common::show("Tiedosto ei ole tämän ohjelmaversion käyttämää tyyppiä.", common::Icon::Information);
        return {};
    }
    return polku;
}
