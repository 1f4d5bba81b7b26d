#pragma once

#include "common/TaytettyLuku.h"
#include "plandb/LohkoTietue.h"
#include "plandb/clsColLohkonNaytteet.h"
#include "soil/Kortinkentat.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

// The state and rules of the soil-test card: one parcel's own data and, one at
// a time, its soil samples in a sample set. The card keeps no copy of the set:
// every sample it stores goes straight into it. Each user action on the card
// is one method here; the window moves texts and list positions between its
// controls and `k`, calls the method and redraws from `k`.
class ViljavuuskorttiMalli {
public:
    // What the card shows, as texts and list positions.
    struct Kortti {
        QString Lohko = "-";
        QString Pala = "-";
        QString perLohTunnus = "-";
        QString kasvuLohTunnus = "-";
        QString txtNaytteenNro = "-";
        QString txtNaytteenTunniste = "-";
        QString txtNaytteenPvm;
        QString MKerPaks = "-";
        QString JankonpH = "-";
        int Multavuus = 0;
        int Maalaji = 0;
        int MaalEtuliite = 0;
        int JankonMaalaji = 0;
        bool chkOnPaanayte = false;
        // By quantity: pH, Ca, P, K, Mg, Cu, B, Mn, Zn, S.
        std::array<QString, Kortinkentat::ArvojenLkm> arvot;
        std::array<int, Kortinkentat::ArvojenLkm> luokat{};
        bool chkPaatteleViljavuusluokka = false;
    };

    // The plan window's flags about samples read from a laboratory file: the
    // card reminds on OK when the first is set and the warning is not turned off.
    struct Levyliput {
        bool* mbIlmoitaLevykevirheista_1 = nullptr;
        bool* mbIlmoitaLevykevirheista_2 = nullptr;
        bool* mbEstaVirheilmoitus = nullptr;
    };

    // Where the focus goes after a box is left.
    enum class Siirto { Eteenpain, Takaisin, Peruslohkoon };

    // The card over a sample set, the parcel record it fills and the accepted flag
    // of modal forms it sets.
    ViljavuuskorttiMalli(clsColLohkonNaytteet& naytteet, LohkoTietue& lohko, qint16& lomakeHyvaksytty);

    Kortti k;

    qint16 nykyinenNro() const { return nykyinenNro_; }
    // " ( näyte nro. 2 , näytteitä yhteensä 3 kpl.)  "
    QString lblNaytNroLohkolla() const;
    qint16 Lisaystila() const { return lisaystila_; }
    void AsetaLisaystila(qint16 tila) { lisaystila_ = tila; }
    // The flags the card reads; without them the card keeps its own.
    void AsetaLevyliput(const Levyliput& liput);
    const Levyliput& levyliput() const { return liput_; }
    // Stores the parcel on the card as a new parcel of the plan ("Uusi" of the
    // adding mode); false when it could not be stored (already told).
    std::function<bool()> LisaaUusiLohko;
    // Redraws the card from this model: a question about what the card shows is
    // asked only once the card shows it.
    std::function<void()> NaytaKortti;

    // The caption of "Edellinen": the remembered sample date, when it reads as one.
    QString edellinenPvm;
    static bool OnkoPaivamaara(const QString& teksti);

    // The parcel part from the parcel record and the first sample of the set.
    bool AsetaLohkoViljKortille();
    void FRMNollaaViljKortinArvot();
    void TyhjennaNayteosa();
    // The card into the parcel record. A changed parcel keeps its list number.
    void FRMViljKorttiToGlobRec();

    static qint16 FRMMikaMultavuusInd(QString& teksti);
    static qint16 FRMMikaMaalajiInd(const QString& teksti);
    static qint16 FRMMikaEtuliiteInd(QString& teksti);
    static qint16 FRMMikaLeimaInd(QString& teksti);

    bool NaytaNayteNumerolla(qint32 nro);
    bool NaytaNayteIndeksilla(int indeksi);

    // Sample commands.
    void cmdSelaa_Click();
    void cmdUusiNayte_Click();
    void cmdPoistaNayte_Click();
    void cmdTeeNayte_Click();
    void cmdEdellinenPvm_Click();
    void imgPaanaytteenOhje_Click();

    // Closing commands: true when the card is to be hidden.
    bool cmdOK_Click();
    bool cmdPeruuta_Click();
    // Stores the parcel and starts the next one; true when the card was cleared for it.
    bool cmdUusiLohko_Click();

    // The checks before a sample or the card is left.
    bool TarkistaNaytteenKentat();
    bool TallennaNayte();
    bool TarkistaLohkonKentat();
    bool RatkaisePaanayte();
    bool TarkistaKaikki();

    // Entering a box: what to do with its text; the box given back the focus
    // after a refusal is back. A box the focus passes through on its way back
    // is left as it is.
    Kortinkentat::Sisaantulo Saapui(Kortinkentat::Kentta kentta);
    // Leaving a box. While the focus is being given back to a refused box, leaving
    // any other box checks nothing, so two refused boxes do not pass the focus to
    // and fro.
    Siirto Poistu(Kortinkentat::Kentta kentta);
    Kortinkentat::Kentta palautettava() const { return palautettava_; }

    // The fertility class of a quantity from its value, as leaving its box does
    // while the class is inferred.
    void PaatteleLuokka(int suure);
    // Organic matter that follows the soil type.
    void MultavuusMaalajista();

    const clsColLohkonNaytteet& naytteet() const { return naytteet_; }

private:
    // The box's figure: the one the card was filled with while the box shows
    // its text, else the text read.
    static double luku(const QString& teksti, const std::optional<common::TaytettyLuku>& taytetty);

    void asetaNykyinenNro(qint16 nro);
    void naytaNayte(const clsViljavuusnayte& nayte);
    // The card's sample part into a sample: one the set holds (`tallessa`),
    // or a new one.
    void tayta(clsViljavuusnayte& nayte, bool tallessa) const;
    bool tarkistaKaikki();
    Siirto poistuKentasta(Kortinkentat::Kentta kentta);
    Siirto poistuPHsta(QString& teksti, double yla, const QString& viesti);

    clsColLohkonNaytteet& naytteet_;
    LohkoTietue& lohko_;
    qint16& lomakeHyvaksytty_;
    qint16 nykyinenNro_ = 1;
    qint16 lisaystila_ = 0;
    bool omat_[3] = {false, false, false};
    Levyliput liput_;
    Kortinkentat::Kentta palautettava_ = Kortinkentat::Kentta::Ei;
    std::optional<common::TaytettyLuku> pala_;
    std::optional<common::TaytettyLuku> jankonpH_;
};
