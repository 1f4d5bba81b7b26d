/*
 * Estimates the manure volume by multiplying animal counts with a fixed table of yearly figures,
 * scaled by the months indoors. The row index ties together the table, the animal boxes and the
 * row results, and the chosen manure kind picks the column. Every calculation first checks the
 * months, then writes rounded row results as texts, and the total is added up from those texts.
 * The printout and the handed-over amount use the results as they stand, so they must be
 * calculated first.
 */
#include "manure/LantamaaraMalli.h"

#include "common/ErrorBoxes.h"
#include "common/NumberRules.h"
#include "common/Presenter.h"
#include "plandb/Yhteenveto.h"

#include <cmath>

namespace {

// The figures stay texts so that the table can show them exactly as written, "-" included; Luku
// makes numbers of them.
struct Elainrivi {
    QString elainlaji;
    std::array<QString, 4> luvut; // by kind, in the kinds' order
};

// The order of the rows must match the indexes of txtElainmaara and lblYhteensa. The table is
// static, so the references handed out by the accessors stay valid.
const std::array<Elainrivi, LantamaaraMalli::Elainlajeja>& taulukko()
{
    static const std::array<Elainrivi, LantamaaraMalli::Elainlajeja> rivit{{
        {"Lypsylehmä", {"24.0", "24.0", "8.0", "12.0"}},
        {"Hieho,emolehmä,lihasonni, siitossonni", {"15.0", "15.0", "4.0", "9.0"}},
        {"Nuorkarja alle 8kk", {"5.0", "5.0", "1.5", "3.0"}},
        {"Emakko porsaineen", {"7.0", "8.3", "3.5", "3.0"}},
        {"Lihasikapaikka, siitossika", {"2.0", "2.2", "1.0", "0.7"}},
        {"Lammas, uuhi karitsoineen   vuohi,kuttu kileineen", {"-", "1.5", "-", "1.5"}},
        {"Munituskana, broileremo", {"0.1", "0.05", "-", "0.05"}},
        {"Broileri,kananuorikko/eläinpaik. ", {"-", "0.015", "-", "0.015"}},
    }};
    return rivit;
}

// Results are whole numbers, written without the leading blank.
QString kokonaislukuna(double x)
{
    return QString::number(x, 'f', 0);
}

} // namespace

const QString& LantamaaraMalli::Elainlaji(int rivi)
{
    // at() throws on a row outside the table instead of reading past it.
    return taulukko().at(rivi).elainlaji;
}

const QString& LantamaaraMalli::Taulukkoluku(int rivi, int lantalaji)
{
    return taulukko().at(rivi).luvut.at(lantalaji);
}

const QString& LantamaaraMalli::LantalajinNimi(int lantalaji)
{
    static const std::array<QString, 4> nimet{"Lietelanta", "Kuivikelanta + virtsa", "Virtsa", "Kuivikelanta"};
    return nimet.at(lantalaji);
}

double LantamaaraMalli::Luku(int rivi, int lantalaji)
{
    return common::Val(Taulukkoluku(rivi, lantalaji));
}

double LantamaaraMalli::Rivitulos(double kuukaudet, double elaimia, double luku)
{
    // Adding 0.5 before Int rounds to the nearest whole number. With 7 months, 3 animals and the
    // figure 7.0 the product is 12.25, then 12.75, and the result is 12.
    return common::Int(kuukaudet / 12 * elaimia * luku + 0.5);
}

// Invalid months clear the total but leave the row results as they were.
bool LantamaaraMalli::kuukaudetKelpaavat()
{
    const double kuukaudet = common::Val(txtSisaruokintakausi);
    if (kuukaudet >= 0 && kuukaudet <= 12)
        return true;
    common::show("Anna oikea sisäruokintakauden pituus (0..12 kuukautta).", common::Icon::Information);
    txtSumma.clear();
    return false;
}

// On overflow the row keeps its earlier result and the total becomes "0". Callers must then skip
// laskeSumma, which would overwrite that "0".
bool LantamaaraMalli::laskeRivi(int rivi)
{
    const double luku = Luku(rivi, lantalaji_);
    const double tulos = Rivitulos(common::Val(txtSisaruokintakausi), common::Val(txtElainmaara.at(rivi)), luku);
    // A count so large that the result is no longer a number of cubic metres
    // the stock can take.
    if (!std::isfinite(tulos) || std::abs(tulos) > 2147483647.0) {
        PERUS::NaytaVirheilmoitus("Lannan määrä", "Ylivuoto", 6);
        txtSumma = "0";
        return false;
    }
    lblYhteensa.at(rivi) = kokonaislukuna(tulos);
    return true;
}

// Adds the rounded results that the rows show, so the total agrees with them. Rows that each fit
// can still exceed the qint32 range together, hence the second check.
void LantamaaraMalli::laskeSumma()
{
    double summa = 0;
    for (const QString& tulos : lblYhteensa)
        summa += common::Val(tulos);
    if (std::abs(summa) > 2147483647.0) {
        PERUS::NaytaVirheilmoitus("Lannan määrä", "Ylivuoto", 6);
        txtSumma = "0";
        return;
    }
    txtSumma = kokonaislukuna(summa);
}

void LantamaaraMalli::PoistuElainmaarasta(int rivi)
{
    if (!kuukaudetKelpaavat())
        return;
    // The beep only warns; the row is still calculated and gets 0.
    if (Luku(rivi, lantalaji_) == 0)
        common::beep();
    if (laskeRivi(rivi))
        laskeSumma();
}

void LantamaaraMalli::Laske()
{
    if (!kuukaudetKelpaavat())
        return;
    for (int rivi = 0; rivi < Elainlajeja; ++rivi) {
        // Stops at the first overflow: the rows above already have new results, the rows below
        // keep their old ones.
        if (!laskeRivi(rivi))
            return;
    }
    laskeSumma();
}

// Invalid months only empty the caption here; the message to the user comes from Laske.
void LantamaaraMalli::PoistuSisaruokintakaudesta()
{
    const double kuukaudet = common::Val(txtSisaruokintakausi);
    lblSelite = kuukaudet >= 0 && kuukaudet <= 12
                    ? "Eläinten tuottama lantamäärä (m3) " + txtSisaruokintakausi + " kuukaudessa: "
                    : QString();
    Laske();
}

void LantamaaraMalli::ValitseLantalaji(int lantalaji)
{
    // The animal counts stay, so the new kind needs only a new calculation.
    lantalaji_ = lantalaji;
    lblYhteensa.fill("0");
    txtSumma.clear();
}

void LantamaaraMalli::Siirra()
{
    pubKumpiPainike = -1;
    // The calculations write no total beyond the qint32 range, so theirs fits the conversion.
    pubLannanMaara = qint32(common::Val(txtSumma));
}

void LantamaaraMalli::Peruuta()
{
    pubKumpiPainike = 0;
    pubLannanMaara = 0;
}

QList<Tulosterivi5> LantamaaraMalli::Tulosterivit() const
{
    QList<Tulosterivi5> elainrivit;
    const QString yksikko = lantalaji_ == Lietelanta ? " m3/12kk" : " m3/v";
    for (int rivi = 0; rivi < Elainlajeja; ++rivi) {
        if (txtElainmaara.at(rivi).trimmed().isEmpty())
            continue;
        elainrivit << Tulosterivi5{Elainlaji(rivi), Taulukkoluku(rivi, lantalaji_) + yksikko,
                                   txtSisaruokintakausi + " kk", txtElainmaara.at(rivi).trimmed(),
                                   lblYhteensa.at(rivi) + " m3"};
    }
    QList<Tulosterivi5> rivit = basTULOSTE::UudetTulosterivit5();
    if (elainrivit.isEmpty())
        return rivit;
    basTULOSTE::LisaaTulosterivi5(rivit, "", LantalajinNimi(lantalaji_), "", "", "");
    rivit << elainrivit;
    basTULOSTE::LisaaTulosterivi5(rivit, "", "", "", "", LantalajinNimi(lantalaji_) + " " + txtSumma + "m3");
    return rivit;
}

bool LantamaaraMalli::TallennaTulosterivit(const QString& polku) const
{
    const QList<Tulosterivi5> rivit = Tulosterivit();
    // One row is just the placeholder, which means that no animal box was filled.
    if (rivit.size() <= 1) {
        common::show("Tulostettavia rivejä ei ole.", common::Icon::Information);
        return false;
    }
    return basTIEDOSTOT::TallennaYhteenveto5(polku, rivit);
}
