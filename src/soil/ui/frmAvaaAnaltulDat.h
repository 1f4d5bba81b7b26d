#pragma once

#include <QDialog>
#include <QString>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

// "Avaa": picks a laboratory result file with the program's drive, folder and
// file lists. The file list shows the folder's ".dat" files.
class frmAvaaAnaltulDat : public QDialog {
    Q_OBJECT
public:
    explicit frmAvaaAnaltulDat(QWidget* parent = nullptr);

    // Shows the dialog modally, starting in the folder `vsOletusasema` when it can
    // be entered; true and the chosen file's full path when the user opened one.
    static bool AvaaAnaltulDat(const QString& vsOletusasema, QString& rsAnaltulPolku, QWidget* parent = nullptr);

    // Moves the folder and file lists to the folder.
    void AsetaKansio(const QString& kansio);
    QString kansio() const { return kansio_; }

    QComboBox* Asema;
    QTreeWidget* Kansio;
    QListWidget* Tiedosto;
    QPushButton* cmdAvaa;
    QPushButton* cmdPeruuta;

    // The path opened; empty until "Avaa" accepts one.
    QString polku;

private:
    void Asema_Change();
    void cmdAvaa_Click();

    QString kansio_;
};
