/*
 * Lets the user edit which fertilisers are allowed without touching the catalogue until the choice
 * is accepted. Avaa comes first: it copies the catalogue and builds one text line per fertiliser,
 * whose first character is from then on the only record of the choice. The changing methods pick
 * rows by selection, by a property in the copy or by seller, and all write through asetaMerkki.
 * Hyvaksy turns the signs back into flags.
 */
#include "fertilisers/RajoitaLanMalli.h"

#include "common/Presenter.h"
#include "plandb/bas10Versio.h"

#include <algorithm>

void RajoitaLanMalli::Avaa(const LannoiteTaulukkoTyyppi& taulukko)
{
    taulukko_ = taulukko;
    rivit_.clear();
    // Entry 0 gets no row, hence the rivi + 1 wherever a row is looked up in the catalogue.
    for (qsizetype i = 1; i < taulukko.size(); ++i) {
        const LannoiteTietue& l = taulukko[i];
        rivit_ << QString(l.sallittuLohkolla == 0 ? "- " : "+ ") + l.nimi.trimmed() + " (" + l.NPK.trimmed() + ")\t" +
                      l.txtMyyja.trimmed();
    }
    bas10Versio::LuetteleMyyjatMatriisista(taulukko, myyjat_);
}

void RajoitaLanMalli::asetaMerkki(int rivi, bool sallittu)
{
    // Swaps one character and leaves the rest of the line alone. The row must exist; callers check
    // it or loop within the list.
    rivit_[rivi].replace(0, 1, sallittu ? u'+' : u'-');
}

int RajoitaLanMalli::MuutaValitut(const QList<int>& valitut)
{
    int viimeinen = -1;
    // A row listed twice is flipped twice and ends as it was. The highest valid row is returned
    // whatever the selection order, so 4 and 2 give 4.
    for (int rivi : valitut) {
        if (rivi < 0 || rivi >= rivit_.size())
            continue;
        asetaMerkki(rivi, !sallittu(rivi));
        viimeinen = std::max(viimeinen, rivi);
    }
    if (viimeinen < 0)
        common::show(ValitseMuutettavat, common::Icon::Information);
    return viimeinen;
}

void RajoitaLanMalli::asetaJos(const std::function<bool(const LannoiteTietue&)>& ehto, bool sallittu,
                               const QString& eiYhtaan)
{
    bool yksikin = false;
    for (int rivi = 0; rivi < rivit_.size(); ++rivi) {
        if (ehto(taulukko_[rivi + 1])) {
            asetaMerkki(rivi, sallittu);
            yksikin = true;
        }
    }
    // The message means that no fertiliser matched, not that no sign changed.
    if (!yksikin)
        common::show(eiYhtaan, common::Icon::Information);
}

void RajoitaLanMalli::AsetaKayttoluokka(int painike)
{
    // Buttons work in pairs: 0 and 1 give class 1, 2 and 3 class 2, 4 and 5 class 3. Button 3 thus
    // forbids class 2.
    const qint16 kaytto = qint16(painike / 2 + 1);
    asetaJos([kaytto](const LannoiteTietue& l) { return l.kaytto == kaytto; }, painike % 2 == 0, EiKayttoluokkaa);
}

void RajoitaLanMalli::AsetaLuomu(int painike)
{
    asetaJos([](const LannoiteTietue& l) { return l.bLuomuLannoite; }, painike == 0, EiLuomua);
}

int RajoitaLanMalli::MuutaMyyjanMukaan(int valittuMyyja)
{
    // With no seller selected this stays empty, and the fertilisers of every listed seller are
    // then forbidden.
    const QString valittu = valittuMyyja >= 0 ? myyjat_.value(valittuMyyja).trimmed().toLower() : QString();
    int ensimmainen = -1;
    for (int rivi = 0; rivi < rivit_.size(); ++rivi) {
        const QString myyja = taulukko_[rivi + 1].txtMyyja.trimmed().toLower();
        const bool tunnettu = std::any_of(myyjat_.cbegin(), myyjat_.cend(),
                                          [&](const QString& m) { return m.trimmed().toLower() == myyja; });
        if (myyja.isEmpty() || !tunnettu)
            continue;
        const bool ennen = sallittu(rivi);
        asetaMerkki(rivi, !valittu.isEmpty() && myyja == valittu);
        if (ensimmainen < 0 && sallittu(rivi) != ennen)
            ensimmainen = rivi;
    }
    return ensimmainen;
}

bool RajoitaLanMalli::Hyvaksy(LannoiteTaulukkoTyyppi& taulukko) const
{
    // Checked before anything is written, so a refusal leaves the catalogue as it was.
    if (std::none_of(rivit_.cbegin(), rivit_.cend(), [](const QString& r) { return r.startsWith(u'+'); })) {
        common::show(VahintaanYksi, common::Icon::Warning);
        return false;
    }
    // Allowed is written as -1, the value the fertiliser ranking tests for. The second bound stops
    // the loop if this catalogue is shorter than the one opened.
    for (int rivi = 0; rivi < rivit_.size() && rivi + 1 < taulukko.size(); ++rivi)
        taulukko[rivi + 1].sallittuLohkolla = sallittu(rivi) ? -1 : 0;
    return true;
}
