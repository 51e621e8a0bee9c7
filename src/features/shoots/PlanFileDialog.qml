import QtQuick
import Lomvu

// The file dialog for plan files and client PDFs. Loaded only when first
// needed, so it is not part of start-up.
FileDialogPanel {
    id: dialog
    // "import", "export" or "pdf".
    property string purpose: "import"

    readonly property string planFilter: Lang.t("Lomvu plans", "Planos Lomvu") + " (*.lomvu.json *.json)"

    title: purpose === "import" ? Lang.t("Import plan", "Importar plano")
         : purpose === "export" ? Lang.t("Export plan", "Exportar plano")
         : Lang.t("Save PDF", "Guardar PDF")
    saving: purpose !== "import"
    nameFilters: purpose === "pdf" ? ["PDF (*.pdf)"] : [planFilter]
    defaultSuffix: purpose === "pdf" ? ".pdf" : ".lomvu.json"
}
