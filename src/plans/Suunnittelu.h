#pragma once

#include "plandb/Kasviryhmat.h"
#include "plandb/LohkoTietue.h"
#include "plans/LannoitusMalli.h"

#include <QString>
#include <functional>
#include <optional>

class KasvilomakeMalli;

namespace plans {

// Why the parcel list does not name one parcel for a command on it.
enum class Listanvalinta { Kelpaa, Tyhja, EiNykyista, Useita };
// The parcel list's check before a command on one parcel: tells why the list
// does not do (the window then puts the focus in the list for the last two).
Listanvalinta TarkistaYksiValittu(int riveja, bool nykyinenRivi, int valittuja);

// The plan window's commands on the current parcel's crop plan: plan it anew,
// correct it, show it and delete it. The crop forms are reached through their
// models and the dialogs through functions the window gives. A store or a
// delete lands in one commit; the change notifier then tells that the parcel's
// plan was stored or deleted and that the stocks changed.
class Suunnittelu {
public:
    // What the commands show; the window gives them, tests script them.
    struct Ikkunat {
        // The crop-group question: the crop-table word chosen, empty when
        // cancelled; LomakeHyvaksytty is -1 when the user accepted.
        std::function<QString()> kysyKasviryhma;
        // The group's crop form (its model); none while the program lacks it.
        std::function<KasvilomakeMalli*(plandb::Kasviryhma)> lomake;
        // Shows the group's crop form modally; the answer is in LomakeHyvaksytty.
        std::function<void(plandb::Kasviryhma)> naytaLomake;
        // The read-only view of the group's plan; none while the program lacks it.
        std::function<void(plandb::Kasviryhma)> naytaSuunnitelma;
        // The farm and year dialogs, for a plan that lacks its farm data.
        LannoitusMalli::Tilakysymykset tila;
        // The parcel list names exactly one parcel (it has told why not).
        std::function<bool()> yksiValittu;
        // The list's click: the current parcel and its plan read again.
        std::function<void()> klikkaaListaa;
        // The hourglass pointer on and off again.
        std::function<void(bool)> odotus;
    };

    Suunnittelu(LannoitusMalli& malli, Ikkunat ikkunat);

    // Which of the four plan commands the current parcel offers, with the hint
    // of one that is off.
    struct Painike {
        bool kaytossa = false;
        QString vihje;
        bool operator==(const Painike&) const = default;
    };
    struct Painikkeet {
        Painike suunnittele, korjaa, nayta, poista;
        bool operator==(const Painikkeet&) const = default;
    };
    // `nakyma` tells whether a group's read-only view is in the program.
    static Painikkeet painikkeet(const LohkoTietue& lohko, const std::function<bool(plandb::Kasviryhma)>& nakyma);

    // "Suunnittele": a new plan for the current parcel, or "Korjaa" for a parcel
    // that has one. True when a plan was stored.
    bool Suunnittele();
    // "Korjaa": the stored plan in its form, changed and stored again.
    bool Korjaa();
    // "Näytä": the stored plan in its group's read-only view.
    void Nayta();
    // "Poista": deletes the stored plan after asking; true when it was deleted.
    bool Poista();

    // Stores the current crop-plan record of the group of the word for the
    // current parcel, enters it in the summaries and puts its crop on the
    // parcel's line. False after a reported failure: the old plan then stays.
    bool FRMKasitteleValmistunutSuunnitelma(const QString& pMikaSuunnitelma);
    // The current parcel's carried-over nutrients into the form; the form knows
    // which boxes take which.
    static void FRMAsetaEdVuodenRavinteet(KasvilomakeMalli& lomake);
    // The planning members of the form: the method, the farm's manure-P choice,
    // reduced fertilisation (value 1) and, for grass, extensive production (1).
    bool AsetaSuunnittelutapaLomakkeelle(KasvilomakeMalli& lomake, const QString& tapa, qint16 vahennettyLannoitus,
                                         std::optional<qint16> laajaperainen = std::nullopt) const;
    // The form's caption gets " suunnittelu:" and the text.
    static void AsetaLomakkeenOtsikko(KasvilomakeMalli& lomake, const QString& teksti);
    // Every plan is made the refined way, whatever the base parcel.
    static bool HaeSuunnittelutapa(QString& tapa, const QString& peruslohko);
    // Marks the base parcel's autumn manure of the year on the form.
    void AsetaSyyslannanKorostus(KasvilomakeMalli& lomake, const QString& peruslohko, const QString& vuosi) const;
    // For the ledger's planned values: the current parcel and its plan read
    // again; false (told) without one parcel chosen or without a plan.
    bool LueValitunLohkonSuunnitelma();
    // The planned-parcel check: false, told, for a parcel without a crop plan.
    static bool OnSuunniteltu(const LohkoTietue& lohko);

    static inline const QString EiTilanValintaa =
        "Määritä valikosta \"Perustiedot\" (-Tilatiedot...), onko tilalla käytössä lisätoimenpide "
        "\"vähennetty lannoitus\".";
    static inline const QString PoistonKysymys = "Haluatko poistaa  lannoitussuunnitelman lohkolta?";

    // For tests: a failure thrown between deleting the plan's rows and
    // repointing the parcel, to show that the delete is undone as a whole.
    std::function<void()> poistonValivaihe;

private:
    class Odotus;

    // The planning year, with the autumn-manure notes read for it.
    QString lueSyyslannat();
    // The form of the group once it is finished and there; none otherwise.
    KasvilomakeMalli* lomake(plandb::Kasviryhma ryhma) const;
    // Shows the prepared form and stores what it gives; true when stored.
    bool naytaJaTallenna(plandb::Kasviryhma ryhma);
    bool poistaTiedostosta(const LohkoTietue& lohko);
    // What the plan's crop plans use and leave of the stocks, worked out again and told.
    void paivitaVarastot();

    LannoitusMalli& malli_;
    Ikkunat ikkunat_;
};

} // namespace plans
