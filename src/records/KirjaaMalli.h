#pragma once

#include "plandb/clsKirjausAlkio.h"

#include <QList>
#include <QMap>
#include <QString>
#include <array>

namespace records {

// What the caller hands the older entries window: the current parcel's area,
// whether basic aid is in use, its crop type (1 to 5) and the plan's N, P and
// K limits with the texts shown for them.
struct KirjaaLahtotiedot {
    double vdLohkonAla = 0;
    bool vbPerustukiKaytossa = false;
    int viKasvityyppi = 1;
    int viNRaja = 0;
    QString vsNteksti;
    int viPRaja = 0;
    QString vsPTeksti;
    int viKRaja = 0;
    QString vsKteksti;
};

// The older per-parcel list of fertilisers and manure really spread (table
// KIRJAUKSET): the dated list of entries, their N, P and K sums and the balance
// against the plan's limits. The window frmKirjaa shows this state.
class KirjaaMalli {
public:
    static inline const QString Otsikko = "Lannan ja lannoitteiden kirjaaminen";
    static inline const QString Perustasohuomautus = "Perustaso-> P:n alitusta ei lasketa taseeseen";
    static inline const QString Tahtimerkki = "*) ";
    static inline const QString PAlitusta = "0 *)";
    static inline const QString EiTasetta = "?";

    enum Ravinne { N = 0, P = 1, K = 2 };
    using Luvut = std::array<QString, 3>;

    // A line of the list; `avain` is the running number of its entry.
    struct Rivi {
        QString teksti;
        QString avain;
    };

    // Opens the list for the parcel: the limits kept, every figure zeroed, the
    // table KIRJAUKSET made when the plan lacks it, the parcel's entries listed
    // in date order and the sums and balance worked out.
    void avaa(const QString& polku, qint32 keyLohko, const KirjaaLahtotiedot& tiedot);

    // Puts the entry on the list at the place of its date, selects it alone and
    // works the figures out again; false, with nothing changed, when its date
    // cannot be placed.
    bool LisaaKirjausListaan(const clsKirjausAlkio& kirjaus);

    // Where a row of the date goes among rows of the given dates: before the first
    // later or undated row, else last; an undated entry goes last. -1 for a date
    // that is not one ("d.M.yyyy" or "d.M.yy", two-digit years above 80 in the
    // 1900s).
    static int PaivamaaranPaikka(const QList<QString>& rivienPaivat, const QString& paivamaara);

    // The user's selection of list rows; the selected rows' sums follow it.
    void valitse(const QList<int>& rivit);
    // " Huomioi lannan jäännös N": whether manure's residual N is counted.
    void huomioiJaannosN(bool huomioi);

    const QList<Rivi>& lstKaytetyt() const { return rivit_; }
    const QList<int>& valitut() const { return valitut_; }
    clsKirjausAlkio kirjaus(const QString& avain) const { return kirjaukset_.value(avain); }
    bool jaannosNHuomioidaan() const { return jaannosN_; }

    // The figure grid: selected rows, manure, fertilisers, all, the plan's limits
    // and the balance, each N, P and K.
    const Luvut& lblSaanti() const { return saanti_; }
    const Luvut& lblLanta() const { return lanta_; }
    const Luvut& lblLannoite() const { return lannoite_; }
    const Luvut& lblSumma() const { return summa_; }
    const Luvut& lblTarve() const { return tarve_; }
    const Luvut& lblTase() const { return tase_; }
    // The P balance stands in blue while basic aid covers a P sum under the limit.
    bool pTaseSinisena() const { return pSininen_; }
    // The basic-aid note: shown only with basic aid in use.
    bool huomautusNakyvissa() const { return perustuki_; }
    const QString& lblHuomautus() const { return huomautus_; }

    bool muutettu() const { return muutettu_; }
    bool listaTyhja() const { return tyhja_; }
    double lohkonAla() const { return ala_; }

private:
    struct Summa {
        double n = 0;
        double p = 0;
        double k = 0;
    };

    bool syysLevitys(const clsKirjausAlkio& kirjaus) const;
    double jaannosN(const clsKirjausAlkio& kirjaus) const;
    // Adds an entry's N, P and K to the sum, with four decimals.
    void lisaa(Summa& summa, const clsKirjausAlkio& kirjaus) const;
    void laskeSummat();
    void laskeValitut();
    void laskeTase();

    QList<Rivi> rivit_;
    QList<int> valitut_;
    QMap<QString, clsKirjausAlkio> kirjaukset_;
    int seuraavaAvain_ = 1;

    double ala_ = 0;
    bool perustuki_ = false;
    bool eiTasetta_ = false;
    bool vainKevatlanta_ = false;
    bool jaannosN_ = false;
    std::array<int, 3> rajat_{};

    Luvut saanti_{};
    Luvut lanta_{};
    Luvut lannoite_{};
    Luvut summa_{};
    Luvut tarve_{};
    Luvut tase_{};
    bool pSininen_ = false;
    QString huomautus_;
    bool muutettu_ = false;
    bool tyhja_ = true;
};

} // namespace records
