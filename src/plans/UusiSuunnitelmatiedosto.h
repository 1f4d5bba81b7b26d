#pragma once

#include <QString>
#include <memory>

namespace platform::db {
class Error;
class PendingFile;
} // namespace platform::db

namespace plans {

// The template every new plan is copied from, in the program folder.
inline constexpr const char* PohjanNimi = "suunA100.mdb";

// The name a new plan is registered under: the farm name, or "Korjaa nimi" when
// the plan has none yet, so that the user knows to correct it.
QString UudenSuunnitelmanListanimi(const QString& tilanNimi);

// A plan file being made. It is built under a hidden temporary name in the
// chosen folder and put under the chosen name only when it is whole, so a
// failed step, a refusal, an exception or a crash never leaves a file under that
// name; whatever ends the work before the plan is kept takes the temporary file
// with it, and a crash's is removed by the next plan made in the folder. A name
// already in use is refused before anything is written, and such a file is
// never touched.
class UusiSuunnitelmatiedosto {
public:
    explicit UusiSuunnitelmatiedosto(QString polku);
    ~UusiSuunnitelmatiedosto();
    UusiSuunnitelmatiedosto(const UusiSuunnitelmatiedosto&) = delete;
    UusiSuunnitelmatiedosto& operator=(const UusiSuunnitelmatiedosto&) = delete;

    // The chosen name, where the plan is once kept.
    const QString& polku() const { return polku_; }
    // The file being made, which every step works on; empty before the copy and
    // once the plan is kept or removed.
    QString tyopolku() const;
    // True from a good copy on, and once the plan is kept.
    bool onTehty() const { return tyo_ != nullptr || pidetty_; }

    // Makes the file as a copy of the template of the program folder (which ends
    // in "/"). False after the user has been told why; no file is then left.
    bool KopioiPohjatietokanta(const QString& ohjelmakansio);

    // Makes the file as a consistent copy of an earlier plan, which is only
    // read. False after the user has been told why; no file is then left.
    bool KopioiVanhaSuunnitelma(const QString& vanhaPolku);

    // The plan is finished: it goes under the chosen name. False after telling
    // the user why it could not (the name was taken meanwhile, say); the file is
    // then gone, and a file that took the name meanwhile is left as it is.
    bool pida();
    // Removes the file now, unless the plan was kept.
    void poista();

    // Whether a failure of the work is the disk's, which the disk-error box
    // tells naming the chosen name; and that box, or the program-error box with
    // the context for any other failure. False.
    bool LevynVika(const platform::db::Error& virhe) const;
    bool kerroVirhe(const QString& konteksti, const platform::db::Error& virhe) const;

private:
    // Removes what crashed copies left in the folder and makes the temporary
    // file. False after telling the user the name is in use; throws when the
    // file cannot be made.
    bool aloita();

    QString polku_;
    std::unique_ptr<platform::db::PendingFile> tyo_;
    bool pidetty_ = false;
};

} // namespace plans
