#pragma once

#include <QString>

namespace plans {

// The template every new plan is copied from, in the program folder.
inline constexpr const char* PohjanNimi = "suunA100.mdb";

// The name a new plan is registered under: the farm name, or "Korjaa nimi" when
// the plan has none yet, so that the user knows to correct it.
QString UudenSuunnitelmanListanimi(const QString& tilanNimi);

// A plan file being made. Whatever ends the work before the plan is kept, a
// failed step, a refusal or an exception, the file goes with this object. Only
// a file made here is ever removed: a name already in use is refused before
// anything is written, and such a file is left as it was.
class UusiSuunnitelmatiedosto {
public:
    explicit UusiSuunnitelmatiedosto(QString polku);
    ~UusiSuunnitelmatiedosto();
    UusiSuunnitelmatiedosto(const UusiSuunnitelmatiedosto&) = delete;
    UusiSuunnitelmatiedosto& operator=(const UusiSuunnitelmatiedosto&) = delete;

    const QString& polku() const { return polku_; }
    // True while the file exists because of this object.
    bool onTehty() const { return tehty_; }

    // Makes the file as a copy of the template of the program folder (which ends
    // in "/"). False after the user has been told why; no file is then left.
    bool KopioiPohjatietokanta(const QString& ohjelmakansio);

    // Makes the file as a consistent copy of an earlier plan, which is only
    // read. False after the user has been told why; no file is then left.
    bool KopioiVanhaSuunnitelma(const QString& vanhaPolku);

    // The plan is finished: the file stays.
    void pida() { pidetty_ = true; }
    // Removes the file now, when it was made here and not kept.
    void poista();

private:
    // Takes the name with an empty file, so that nothing made meanwhile under it
    // is overwritten. False after telling the user the name is in use; throws
    // when the file cannot be made.
    bool varaaNimi();

    QString polku_;
    bool tehty_ = false;
    bool pidetty_ = false;
};

} // namespace plans
