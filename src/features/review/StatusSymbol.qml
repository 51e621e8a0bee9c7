import QtQuick
import Lomvu

// The fixed symbol and colour of a check status.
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
}
