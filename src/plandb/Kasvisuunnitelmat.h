#pragma once

#include "plandb/LohkoTietue.h"
#include "plandb/MarjaTietue.h"
#include "plandb/MuutTietue.h"
#include "plandb/NurmiTietue.h"
#include "plandb/SuunnitelmanLapset.h"
#include "plandb/ViljaTietue.h"

#include <QString>
#include <array>

// The crop-plan records of the current parcel, one per crop group, and the
// child rows they share. The store writes the record of the parcel's group.
struct Kasvisuunnitelmat {
    ViljaTietue& vilja;
    NurmiTietue& nurmi;
    MuutTietue& muut;
    MarjaTietue& marja;
    SuunnitelmanLapset lapset;
};

// A parcel's crop plan as a whole: the row of its crop table (named by the crop
// group's word, plandb::Kasviryhmat; "UUSI " for a parcel without a plan) with
// its manure, seed and crop-protection rows, and the parcel's pointers at it.
namespace basTIEDOSTOT {

// Stores the record of the word's group as the parcel's new current plan: the
// new row and its children, the old plan removed, the parcel repointed — all of
// it or, after the failure message, none of it.
bool TallennaLohkonSuunnitelma(const QString& mikaVuosi, const QString& polku, const QString& kasvitaulu,
                               qint32 keyLohko, Kasvisuunnitelmat& suunnitelmat);
// Deletes the parcel's stored plan with its child rows. A word that names no
// crop table ("UUSI ", for a parcel without a plan) answers false without a
// message; a plan row whose own parcel key names another parcel of the plan is
// that parcel's: it is not deleted, and the disk-error box says so.
bool PoistaKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain,
                             qint32 keyLohko);
// Reads the stored plan of the word's group with its child rows; false without a
// message when the word names no crop table or the plan cannot be read.
bool LueKasvinSuunnitelma(const QString& polku, const QString& kasvitaulu, qint32 suunnitelmanAvain,
                          Kasvisuunnitelmat& suunnitelmat);
// Reads the parcel and its current plan with the plan's child rows.
bool LueLohkoJaSuunnitelma(const QString& mikaVuosi, const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                           Kasvisuunnitelmat& suunnitelmat);

// The parcel's area and five figures of its plan with their signs reversed:
// N, P, K, aid N and aid P carried to the next year, or those taken from the
// previous year. The parcel and its crop row are read into the records; the
// plan's children (manure, seed, crop protection) are not.
using Siirtyvat = std::array<qint32, 5>;
bool LueSuunnitelmanSeuraavaVuosi(const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                                  Kasvisuunnitelmat& suunnitelmat, double& ala, Siirtyvat& luvut);
bool LueSuunnitelmanEdellinenVuosi(const QString& polku, qint32 keyLohko, LohkoTietue& lohko,
                                   Kasvisuunnitelmat& suunnitelmat, double& ala, Siirtyvat& luvut);

} // namespace basTIEDOSTOT
