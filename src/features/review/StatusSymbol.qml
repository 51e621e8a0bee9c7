import QtQuick
import Lomvu

// The fixed symbol and colour of a check status, named by the status's word
// so that a screen reader hears it as the eye sees the colour.
SymbolIcon {
    property string status: "info"

    symbol: status === "fail" ? "xmark.octagon.fill"
          : status === "warn" ? "exclamationmark.triangle.fill"
          : status === "pass" ? "checkmark.circle.fill"
          : "info.circle.fill"
    color: status === "fail" ? Theme.fail
         : status === "warn" ? Theme.warn
         : status === "pass" ? Theme.pass
         : Theme.info
    Accessible.role: Accessible.Graphic
    Accessible.name: status === "fail" ? Lang.t("Failed", "Falhou")
                   : status === "warn" ? Lang.t("Warning", "Aviso")
                   : status === "pass" ? Lang.t("Passed", "Passou")
                   : Lang.t("Information", "Informação")
}
