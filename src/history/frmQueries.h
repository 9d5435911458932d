#pragma once

#include "store/DataControl.h"
#include "store/DatabaseHolder.h"

#include <QDialog>
#include <QString>
#include <memory>

namespace linetally {

// The history window. The object lives for the whole program; its window is created by
// Load and destroyed by Unload. Its data control `dtaDataControl` holds the open usage
// database for the whole program, so any use of the database loads the window, hidden,
// when it is not loaded.
class frmQueries : public DatabaseHolder {
public:
    explicit frmQueries(QString usageDatabasePath);
    ~frmQueries() override;
    frmQueries(const frmQueries&) = delete;
    frmQueries& operator=(const frmQueries&) = delete;

    // Creates the window without showing it and runs its load; the data control opens the
    // database file as the load completes. Does nothing when the window is loaded.
    void Load();
    // Closes the database at once and destroys the window (deferred to the event loop, so
    // that the window may unload itself from one of its own handlers).
    void Unload();
    bool isLoaded() const { return m_form != nullptr; }

    // The window; null when not loaded.
    QDialog* form() const { return m_form.get(); }
    // The data control, loading the window hidden first when needed.
    DataControl& dtaDataControl();

    // The open usage database, loading the window hidden first when needed. After a failed
    // opening, or when the file was deleted or replaced, the file is opened anew at this
    // use; raises the error of that opening.
    Database& OpenDatabase() override;

private:
    void Form_Load();
    void Initialize();
    void CreateControls();

    QString m_usageDatabasePath;
    std::unique_ptr<QDialog> m_form;
    DataControl* m_dtaDataControl = nullptr; // a control of m_form
};

} // namespace linetally
