/*
 * Keeps the figures of the fertiliser calculator in step whichever one the user changes: a need,
 * the rate, the total, the price or the area. The state is the public texts themselves, parsed
 * with common::Val at each step and written back mostly as whole numbers, so later figures build
 * on rounded ones. The rate is the hub: once it changes, maaraMuuttui runs LaskeSaannit and then
 * LaskeKustannukset. The memory adds up the displayed results, and siirra passes the rate to
 * another window.
 */
#include "calculators/Lannoitelaskin.h"

#include "calculators/MaaraaLannoiteKohde.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"

#include <cmath>
#include <exception>

namespace calculators {

namespace {

// A figure rounded to a whole number, as the window shows it.
QString kokonaisena(double x)
{
    // An infinite or undefined result is shown as 0, so a text parsed again later is still a
    // number.
    return std::isfinite(x) ? common::Format(x, "0", u'.') : QString("0");
}

// A decimal number as plain text with a point, "0" before a leading point.
QString desimaalina(float x)
{
    QString teksti = common::Str(x).trimmed();
    if (teksti.startsWith(u'.'))
        teksti.prepend(u'0');
    return teksti;
}

} // namespace

Lannoitelaskin::Lannoitelaskin(LannoiteTaulukkoTyyppi taulukko) : taulukko_(std::move(taulukko))
{
}

QStringList Lannoitelaskin::lannoitenimet() const
{
    // Element 0 is left out, so list and table positions differ by one. Blank names stay in, which
    // keeps that offset constant; lannoite() rejects such a choice.
    QStringList nimet;
    for (qsizetype i = 1; i < taulukko_.size(); ++i)
        nimet << taulukko_[i].nimi;
    return nimet;
}

// Null when nothing is chosen, the index is past the table or the name is blank, so callers test
// it. With 4 elements, valittu may run from 0 to 2.
const LannoiteTietue* Lannoitelaskin::lannoite() const
{
    if (valittu < 0 || valittu + 1 >= taulukko_.size() || taulukko_[valittu + 1].nimi.trimmed().isEmpty())
        return nullptr;
    return &taulukko_[valittu + 1];
}

// The content is a percentage. Without a fertiliser it is 0, the same answer as for a nutrient the
// fertiliser lacks.
double Lannoitelaskin::pitoisuus(int i) const
{
    const LannoiteTietue* l = lannoite();
    if (!l)
        return 0;
    return i == 0 ? l->n : i == 1 ? l->p : l->k;
}

void Lannoitelaskin::valitseLannoite(int indeksi)
{
    // The index is stored even if it names no usable fertiliser; the shown percentages, price and
    // results then stay as they were.
    valittu = indeksi;
    const LannoiteTietue* l = lannoite();
    if (!l)
        return;
    lblPros = {desimaalina(l->n), desimaalina(l->p), desimaalina(l->k)};
    txtHinta = desimaalina(l->hinta);
    // A standing need decides the rate again with the new content. If the new fertiliser lacks
    // that nutrient, needs and rate are cleared.
    for (int i = 0; i < 3; ++i) {
        if (common::Val(txtTarve[i]) != 0)
            LaskeMaaraTarpeesta(i);
    }
    if (common::Val(txtMaara) != 0)
        LaskeSaannit();
    // The price changed with the fertiliser.
    LaskeKustannukset();
}

void Lannoitelaskin::muutaTarve(int i, const QString& tarve)
{
    txtTarve[i] = tarve;
    // One need drives the rate, so the other two are dropped before any check.
    for (int j = 0; j < 3; ++j) {
        if (j != i)
            txtTarve[j] = "0";
    }
    if (!lannoite()) {
        common::show(ValitseLannoite, common::Icon::Warning);
        txtTarve[i] = "0";
        return;
    }
    // A need of 0 passes without a warning even when the nutrient is absent.
    if (pitoisuus(i) == 0 && common::Val(tarve) != 0) {
        common::show(EiRavinnetta, common::Icon::Warning);
        txtTarve = {"0", "0", "0"};
        txtMaara = "0";
        maaraMuuttui();
        return;
    }
    LaskeMaaraTarpeesta(i);
}

// A need of 100 at 27 % gives 370.37, cut down to 370; LaskeSaannit then shows 99.9 as 100.
void Lannoitelaskin::LaskeMaaraTarpeesta(int i)
{
    const double sisalto = pitoisuus(i);
    if (sisalto != 0) {
        txtMaara = kokonaisena(common::Int(common::Val(txtTarve[i]) * 100 / sisalto));
    } else {
        txtTarve = {"0", "0", "0"};
        txtMaara = "0";
    }
    maaraMuuttui();
}

void Lannoitelaskin::muutaMaara(const QString& maara)
{
    txtTarve = {"0", "0", "0"};
    txtMaara = maara;
    maaraMuuttui();
}

void Lannoitelaskin::muutaKgYht(const QString& kgYht)
{
    txtKgYht = kgYht;
    const double pala = common::Val(txtPala);
    // Adding 0.5 before Int rounds to the nearest: 1000 kg over 3 ha gives 333. Without an area
    // the old rate and needs stay.
    if (pala != 0) {
        // The rate now comes from the total, no longer from a need.
        txtTarve = {"0", "0", "0"};
        txtMaara = kokonaisena(common::Int(common::Val(kgYht) / pala + 0.5));
    }
    // The typed total is kept; worked out again from the rounded rate, 1000 would turn into 999.
    maaraMuuttui(true);
}

void Lannoitelaskin::muutaHinta(const QString& hinta)
{
    txtHinta = hinta;
    LaskeKustannukset();
}

void Lannoitelaskin::muutaPala(const QString& pala)
{
    txtPala = pala;
    LaskeKustannukset();
    // The memory's totals belong to the old area, and its cost per hectare divides by the current
    // one.
    nollaaMuisti();
}

void Lannoitelaskin::maaraMuuttui(bool kgYhtKirjoitetaan)
{
    LaskeSaannit();
    LaskeKustannukset(kgYhtKirjoitetaan);
}

void Lannoitelaskin::LaskeSaannit()
{
    const double maara = common::Val(txtMaara);
    for (int i = 0; i < 3; ++i)
        lblSaanti[i] = kokonaisena(maara * pitoisuus(i) / 100);
}

void Lannoitelaskin::LaskeKustannukset(bool kgYhtKirjoitetaan)
{
    const double maara = common::Val(txtMaara);
    const double hinta = common::Val(txtHinta);
    lblKustannus = kokonaisena(maara * hinta);
    if (!kgYhtKirjoitetaan)
        txtKgYht = kokonaisena(common::Val(txtPala) * maara);
    // Reads the total back from its text, so this must follow the step that may rewrite it.
    lblYhtMk = kokonaisena(common::Val(txtKgYht) * hinta);
}

void Lannoitelaskin::lisaaMuistiin()
{
    const LannoiteTietue* l = lannoite();
    if (common::Val(txtMaara) == 0 || !l)
        return;
    const auto lisaa = [](QString& muisti, const QString& luku) {
        muisti = kokonaisena(common::Val(muisti) + common::Val(luku));
    };
    for (int i = 0; i < 3; ++i)
        lisaa(lblRavinnemuisti[i], lblSaanti[i]);
    lisaa(lblMaaranMuisti, txtMaara);
    cmbNimienMuisti << l->nimi.trimmed() + " " + txtMaara.trimmed() + "kg";
    cmbNimienMuistiValittu = int(cmbNimienMuisti.size()) - 1;
    lisaa(lblMaaraYhtMuisti, txtKgYht);
    lisaa(lblKustYhtMuisti, lblYhtMk);
    const double pala = common::Val(txtPala);
    // Derived from the summed cost, and cut down rather than rounded: 500 over 3 ha gives 166.
    lblKustMkHaMuisti = pala != 0 ? kokonaisena(common::Int(common::Val(lblKustYhtMuisti) / pala)) : QString("0");
}

void Lannoitelaskin::nollaaMuisti()
{
    lblRavinnemuisti = {"0", "0", "0"};
    lblMaaranMuisti = "0";
    lblMaaraYhtMuisti = "0";
    lblKustYhtMuisti = "0";
    lblKustMkHaMuisti = "0";
    cmbNimienMuisti.clear();
    cmbNimienMuistiValittu = -1;
}

bool Lannoitelaskin::siirra(MaaraaLannoiteKohde* kohde)
{
    if (!kohde || !kohde->nakyvissa()) {
        common::show(EiMaaraaLomaketta, common::Icon::Warning);
        return false;
    }
    // A failure on the other window's side ends the hand-over quietly; the calculator stays.
    try {
        // The rate goes to the autumn side only for an autumn cereal whose spring list already has
        // a fertiliser chosen.
        const bool syys = kohde->syysvilja() && kohde->valittuLannoite(false) > 0;
        // Item 0 of the target list is no fertiliser, hence the + 1. If the list is too short, its
        // choice is left alone but the rate still goes over.
        if (valittu >= 0 && valittu + 1 < kohde->lannoitteita(syys))
            kohde->valitseLannoite(syys, valittu + 1);
        kohde->asetaMaara(syys, txtMaara);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace calculators
