#pragma once

#include "fertilisers/LannoitteetNetistaMalli.h"
#include "platform/ui/BusyCursor.h"

#include <QDialog>
#include <functional>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// "Hae lannoitteet Internetistä": downloads the catalogue database and its
// description from the download folder of the server the user has set. The
// transfer runs while the window stays responsive; "Keskeytä" ends it.
class frmLannoitteetNetista : public QDialog {
    Q_OBJECT
public:
    // The download folder's address is asked at each "Hae".
    frmLannoitteetNetista(std::function<QString()> lataushakemisto, const QString& tempKansio,
                          QWidget* parent = nullptr);

    static constexpr qint32 Ohjeaihe = 9450;

    // Shows the window modally: the downloaded database's path, or empty when
    // nothing was downloaded; `rsSeliteteksti` receives the description. The
    // download lies in a folder of the user's own under the system's temporary
    // folder (readable by the user alone, under a name no one else can take)
    // until PoistaLataus, the next download or the end of the program.
    static QString HaeLannoitetiedostoNetista(QString& rsSeliteteksti, QWidget* parent = nullptr);
    // Removes the last download: the windows that read it call this as they close.
    static void PoistaLataus();

    const LannoitteetNetistaMalli& malli() const { return malli_; }

    QPushButton* cmdHae;
    QPushButton* cmdKeskeyta;
    QPushButton* cmdSulje;
    QPushButton* cmdOhje;
    QLabel* lblHaetaan;
    QProgressBar* cntProgressBar;
    QTimer* cntTimer;

public slots:
    void reject() override;

private:
    void paivita();

    LannoitteetNetistaMalli malli_;
    // The pointer waits while a transfer runs.
    std::optional<platform::ui::BusyCursor> odota_;
};
