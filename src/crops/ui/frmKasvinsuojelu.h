#pragma once

#include "crops/KasvinsuojeluMalli.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

// "Kasvinsuojelu": the crop-protection rows and text of one crop plan.
class frmKasvinsuojelu : public QDialog {
    Q_OBJECT
public:
    explicit frmKasvinsuojelu(QWidget* parent = nullptr);

    // The open plan's crop-protection texts, offered as earlier entries.
    static inline std::function<QStringList()> Edelliset;

    // Edits the crop plan's rows and text: true when accepted, and then both
    // are replaced; otherwise both stay as they were.
    static bool TeeKasvinsuojelumerkinta(const QString& vsTallennustaulu, Kasvinsuojelurivit& rcolKasvinsuojelurivit,
                                         QString& rsLomakkeenTeksti, QWidget* parent = nullptr);

    QTreeWidget* lswKasvinsuojelu;
    QLineEdit* txtTeksti;
    QComboBox* cmbEdelliset;
    QPushButton* cmdLisaa;
    QPushButton* cmdKorjaa;
    QPushButton* cmdPoista;
    QPushButton* cmdEdellinen;
    QPushButton* cmdMuodostaSelite;
    QPushButton* cmdTyhjenna;
    QPushButton* cmdHyvaksy;
    QPushButton* cmdPeruuta;
    QPushButton* cmdOhje;

public slots:
    void reject() override;

private:
    int valittuRivi() const;
    void nayta();
    void naytaTeksti();

    KasvinsuojeluMalli malli_;
};
