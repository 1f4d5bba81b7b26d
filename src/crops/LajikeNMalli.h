#pragma once

#include "crops/LajikeNValinta.h"
#include "crops/Lajiketyypit.h"
#include "plandb/LajikeNTietue.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

// The state and commands of the variety-nitrogen chooser "Lajikkeen N- suositus":
// the varieties of one crop type by name, the nine values of the chosen one,
// and the value the user accepts for the cereal form. The farm's own cell (its
// region and the parcel's soil group) is shown blue and chosen first.
//
// The model remembers the type and the variety of the last accepted choice and
// chooses them again next time; whoever owns it drops it (or calls Unohda) when
// the plan closes, so that the next plan starts afresh.
class LajikeNMalli {
public:
    static inline const QString AlueMuutettu =
        "Maalajiryhmää tai/ja aluetta on muutettu. Suositus määräytyy tilan oikean sijaintialueen ja "
        "maalajiryhmän perusteella ja se esitetään sinisillä numeroilla.";
    static inline const QString EiSuositusta = "Valitse ensin haluttu suositus.";
    static inline const QString NollaSuositus = "Valittu suositus ei voi olla nolla kg/ha.";
    static inline const QString AvausVirhe = "Tietokannan avaaminen lajike-N lomakkeella.";
    static inline const QString LatausVirhe = "Lajikekohtainen typen tarve";
    // The failure of choosing the first variety of an empty list: the number a
    // list answers for a position it does not have.
    static inline const QString EiLajikkeita = "Kasvilajilla ei ole yhtään lajiketta.";
    static constexpr qint32 TyhjaLuettelo = 380;

    // The steps before the window shows, for the type and cells of the request:
    // the captions "0", the farm's cell chosen, the message when the form's
    // cell differs, the list read by name and its first (or remembered)
    // variety chosen. False when the window must not be shown: the failure has
    // been told and pubVirheLadattaessa() is -1. A type without varieties ends so.
    bool Avaa(const QString& polku, const LajikeNValinta& pyynto);

    // A click on the list: the variety's name and its nine values are shown;
    // the chosen cell stays.
    void ValitseLajike(int rivi);
    // A click on one of the nine options.
    void ValitseSuositus(int solu);
    // "Hyväksy": the check of the chosen cell; on success the answer is filled,
    // the choice remembered and the window may hide. A refusal has been told.
    bool Hyvaksy();
    // "Hylkää" and the close box.
    void Hylkaa() { LomakeHyvaksytty_ = 0; }
    // After "Muuta luetteloa" has run the editor: the list read again with its
    // first variety chosen. False when the window must go (told).
    bool LueUudelleen();
    // The window has been hidden or closed: the list is let go.
    void Sulje();
    // Forgets the remembered choice.
    void Unohda();

    const QStringList& lista() const { return lista_; }
    int valittuLajike() const { return valittuLajike_; }
    const std::array<QString, Lajiketyypit::Soluja>& kuvatekstit() const { return kuvatekstit_; }
    // The farm's own cell, shown blue.
    std::optional<int> sininen() const { return sininen_; }
    std::optional<int> valittuSolu() const { return valittuSolu_; }
    const QString& lblNimi() const { return lblNimi_; }
    const QString& lblKasvilaji() const { return lblKasvilaji_; }

    // The request with the answer once accepted.
    const LajikeNValinta& valinta() const { return valinta_; }
    const QString& msValitunMaalajiryhma() const { return msValitunMaalajiryhma_; }
    const QString& msValitunAlue() const { return msValitunAlue_; }
    qint16 pubVirheLadattaessa() const { return pubVirheLadattaessa_; }
    qint16 LomakeHyvaksytty() const { return LomakeHyvaksytty_; }
    const QString& muistettuTyyppi() const { return muistettuTyyppi_; }
    const QString& muistettuLajike() const { return muistettuLajike_; }

private:
    bool lueLista();
    bool epaonnistui(const QString& konteksti, const QString& kuvaus);

    QString polku_;
    LajikeNValinta valinta_;
    QList<LajikeNTietue> lajikkeet_;
    QStringList lista_;
    int valittuLajike_ = -1;
    std::array<QString, Lajiketyypit::Soluja> kuvatekstit_;
    std::optional<int> sininen_;
    std::optional<int> valittuSolu_;
    QString lblNimi_;
    QString lblKasvilaji_;
    QString msValitunMaalajiryhma_;
    QString msValitunAlue_;
    qint16 pubVirheLadattaessa_ = 0;
    qint16 LomakeHyvaksytty_ = 0;
    QString muistettuTyyppi_;
    QString muistettuLajike_;
};
