#pragma once

#include "plandb/clsKiertoAlkio.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

struct KiertolohkoRivi;

// The rotation window's state and commands: the rotation base parcels of the
// plan, the chosen one's entries (mcolPeruslohkonTapahtumat) and the two entry
// lists, planned ("S") and realised ("T"), with the details of their chosen
// lines. The window only shows this state and forwards the user's clicks.
class KiertoMalli {
public:
    // A line of the base-parcel list or an entry list, with the key it stands for.
    struct Rivi {
        QString teksti;
        qint32 avain = 0;
        QString tunnus; // the base parcel's stored id, trimmed (base-parcel lines only)
        bool operator==(const Rivi&) const = default;
    };
    enum Lista { Suunniteltu = 0, Toteutunut = 1 };

    // Asks the base parcel's name and id, starting from the given texts; false
    // when the user cancels.
    using Peruslohkokysely = std::function<bool(QString& nimi, QString& tunnus)>;
    // Shows the entry for changing; false when the user cancels.
    using Merkintakysely = std::function<bool(clsKiertoAlkio& alkio)>;
    // Lets the user pick one of the years and confirm its deletion; the year, or
    // an empty text when the user did not.
    using Vuosikysely = std::function<QString(const QStringList& vuodet)>;
    // The realised entries of one year of the chosen base parcel, for its balance.
    struct Vuodentase {
        QList<clsKiertoAlkio> tapahtumat;
        QString vuosi;
    };

    // Opens on the plan's rotation and chooses the base parcel with the given id
    // (its blanks removed) without choosing any entry line.
    void AvaaKiertoikkuna(const QString& vsSuunnitelmanDB, const QString& vsPeruslohkonTunnus);
    // The window is on the screen: choosing a base parcel from now on also
    // chooses its first planned and its newest realised line.
    void naytetty() { nakyvissa_ = true; }
    // The window closes: its listing order is kept for the rest of the run.
    void suljetaan() const;

    // Refills the base-parcel list in the listing order and empties the loaded
    // entries. The key of the last row in table order whose trimmed id is the
    // trimmed tunnus; 0 without such a row or a tunnus, -1 after a failure.
    qint32 LueKiertolohkotListaan(const std::optional<QString>& tunnus = std::nullopt);
    // The click of a base-parcel line: reads its entries and rebuilds both lists.
    void valitsePeruslohko(int rivi);
    // Rebuilds the lists asked for from the loaded entries.
    void MuodostaKiertoListat(bool vbListaToteutunut, bool vbListaSuunniteltu);
    // The click of an entry line: shows its details.
    void valitseRivi(Lista lista, int rivi);
    // 0 by name, 1 by id; the chosen base parcel stays chosen.
    void vaihdaLajittelu(int peruste);

    void lisaaPeruslohko(const Peruslohkokysely& kysy);
    void muutaPeruslohko(const Peruslohkokysely& kysy);
    void poistaPeruslohko();

    // The base parcel that "Lisää" of a frame adds entries to; none, told to the
    // user, when no base parcel is chosen.
    std::optional<qint32> lisattavanPeruslohko() const;
    // A stored entry made in the entry dialog: in the collection, its list
    // rebuilt and its line chosen.
    void lisaaTapahtuma(const clsKiertoAlkio& alkio);
    void muutaTapahtuma(Lista lista, const Merkintakysely& kysy);
    void poistaTapahtuma(Lista lista);

    // "Poista vuotuiset merkinnät": every entry of the year the user picks goes,
    // of every base parcel and both types; the chosen base parcel is read again.
    void poistaVuosi(const Vuosikysely& kysy);
    // The question of the year dialog; true when the user answers Yes.
    static bool VahvistaVuodenPoisto(const QString& vuosi);
    // "? PL": the realised entries whose year text is that of the chosen
    // realised line, in the collection's order; none when no line is chosen.
    std::optional<Vuodentase> peruslohkonTase() const;

    // What the window shows.
    const QString& polku() const { return msSunnitelmaDB_; }
    int lajitteluperuste() const { return lajitteluperuste_; }
    const QList<Rivi>& peruslohkot() const { return peruslohkot_; }
    int valittuPeruslohko() const { return valittuPeruslohko_; }
    const QList<Rivi>& rivit(Lista lista) const { return lista == Suunniteltu ? suunniteltu_ : toteutunut_; }
    int valittuRivi(Lista lista) const { return lista == Suunniteltu ? valittuSuunniteltu_ : valittuToteutunut_; }
    const QList<clsKiertoAlkio>& tapahtumat() const { return mcolPeruslohkonTapahtumat; }

    QString lblSuunniteltuKasvi;
    QString txtMpSuunniteltu;
    QString lblNTase;
    QString lblPTase;
    QString lblKTase;
    QString lblPTasausmerkinta = "-";
    QString txtMpToteutunut;

    // The line of an entry in its list.
    static QString Tapahtumarivi(const clsKiertoAlkio& alkio);

private:
    int rivinPaikka(const QList<Rivi>& rivit, qint32 avain) const;
    void tyhjennaPuoli(Lista lista);
    static QString tyyppi(Lista lista) { return lista == Suunniteltu ? "S" : "T"; }
    qint32 valitunPeruslohkonAvain() const;
    // The chosen base parcel's row as stored; none on an empty list, with no
    // choice (told) or after a failed read (told).
    std::optional<KiertolohkoRivi> valittuKiertolohko(const QString& yhteys) const;

    QString msSunnitelmaDB_;
    int lajitteluperuste_ = 0;
    bool nakyvissa_ = false;
    QList<Rivi> peruslohkot_;
    int valittuPeruslohko_ = -1;
    QList<clsKiertoAlkio> mcolPeruslohkonTapahtumat;
    QList<Rivi> suunniteltu_;
    QList<Rivi> toteutunut_;
    int valittuSuunniteltu_ = -1;
    int valittuToteutunut_ = -1;
};
