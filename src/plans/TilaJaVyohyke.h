#pragma once

#include <QList>
#include <QString>

struct SuunnitelmaHakemistoAlkio;

namespace plans {

// The only planning method a plan is given from now on.
inline const QString Tarkennettu = QStringLiteral("Tarkennettu");

// The farm-wide settings of a plan as the farm dialog takes and gives them.
struct Tilanasetukset {
    QString nimi;
    QString tiltu;
    qint16 vyohyke = 0;       // cultivation zone 0, 1 or 2
    qint16 laidunvyohyke = 0; // pasture zone 0 (south) or 2 (north)
    QString suunnittelutapa;
    bool kotElTilan15KgP = false;
    qint16 vahennettyLannoitus = 0;        // 1 yes, 2 no, 0 not chosen yet
    qint16 laajaperainenNurmituotanto = 0; // 1 yes, 2 no, 0 not chosen yet

    bool operator==(const Tilanasetukset&) const = default;
};

// The number of planned parcels of the open plan: the entries of the plan index
// after its unused element 0.
qsizetype SuunnitelmienLkm(const QList<SuunnitelmaHakemistoAlkio>& hakemisto);

// The farm dialog's state and rules. The dialog shows these members and hands
// each user action to the method of the same name.
class TilaJaVyohykeMalli {
public:
    static constexpr int EiValittu = -1;
    enum Tapa : int { Perustaso = 0, TapaTarkennettu = 1, OsinTarkennettu = 2 };
    enum class Hylkays { Ei, Nimi, Vyohyke, Laidunvyohyke };

    // Shows the stored settings. A method other than the three words, or a zone
    // out of range, leaves its options unchosen.
    void Tayta(const Tilanasetukset& tiedot);
    // With planned parcels the method and the three farm choices cannot change.
    void Lukitse(qsizetype suunnitelmienLkm);

    // Zones 0 and 1 lie in the southern pasture zone, zone 2 in the northern.
    void valitseVyohyke(int indeksi);
    void valitseLaidunvyohyke(int indeksi);
    void valitseTapa(Tapa tapa);
    // The user ticked or unticked a box; a choice that cannot stand with another is
    // refused with its message and unticked again.
    void chkVahennettyLannoitus_Click(bool rasti);
    void chkLaajaperainenNurmituotanto_Click(bool rasti);
    void chkKotielaintila_Click(bool rasti);
    // Leaving the name box trims the name.
    void jataNimi();

    // "Hyväksy": says what is missing, or gives the settings (the method is always
    // "Tarkennettu") after the reminder that reduced fertilisation brings.
    Hylkays Hyvaksy(Tilanasetukset& tulos) const;

    QString nimi;
    QString tiltu;
    int vyohyke = EiValittu;
    int laidunvyohyke = EiValittu; // the option: 0 south, 1 north
    int tapa = EiValittu;
    bool kotielaintila = false;
    bool vahennettyLannoitus = false;
    bool laajaperainenNurmituotanto = false;
    bool lohkotKaytossa = false; // the button "Lohkot", for a method of some parcels only
    bool lukittu = false;
};

} // namespace plans
