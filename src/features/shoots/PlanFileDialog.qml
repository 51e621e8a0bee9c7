import QtQuick
import QtQuick.Dialogs
import Lomvu

// The system file dialog for plan files and client PDFs. Loaded only when first
// needed, so the dialogs module is not part of start-up.
FileDialog {
    id: dialog
    // "import", "export" or "pdf".
    property string purpose: "import"
    signal chosen(url file)

    readonly property string planFilter: Lang.t("Lomvu plans", "Planos Lomvu") + " (*.lomvu.json *.json)"

    title: purpose === "import" ? Lang.t("Import plan", "Importar plano")
         : purpose === "export" ? Lang.t("Export plan", "Exportar plano")
         : Lang.t("Save PDF", "Guardar PDF")
    fileMode: purpose === "import" ? FileDialog.OpenFile : FileDialog.SaveFile
    // Qt Quick's own dialog labels its button Open in every mode.
    acceptLabel: purpose === "import" ? Lang.t("Open", "Abrir") : Lang.t("Save", "Guardar")
    nameFilters: purpose === "pdf" ? ["PDF (*.pdf)"] : [planFilter]
    onAccepted: chosen(FilePickers.chosenFile(selectedFile))
}
