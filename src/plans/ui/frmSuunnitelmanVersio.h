#pragma once

#include <QDialog>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// Makes a version of a plan: a copy under a new letter-prefixed file name in the
// same folder, registered in the plan list under a name of its own.
class frmSuunnitelmanVersio : public QDialog {
    Q_OBJECT
public:
    explicit frmSuunnitelmanVersio(QWidget* parent = nullptr);

    // The whole operation: asks the list name, copies the plan and registers the
    // copy; `paivitaLista` then refills the plan list.
    static void TeeVersio(const QString& entinenPolku, const QString& entinenListanimi,
                          const std::function<void()>& paivitaLista, QWidget* parent = nullptr);

    QLabel* lblEntinenTiedostonimi;
    QLabel* lblEntinenListanNimi;
    QLabel* lblUusiTiedostonimi;
    QLineEdit* txtUusiListanimi;
    QPushButton* cmdEhdota;
    QPushButton* cmdTanaan;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

private:
    void hyvaksy();
};
