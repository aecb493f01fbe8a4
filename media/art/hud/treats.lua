-- The treats' colours, in the order of their kinds.
return {
    { kind = "focus", colorName = "blue", color = "#45A8F5" },
    { kind = "boost", colorName = "violet", color = "#B064F0" },
    { kind = "arf", colorName = "yellow", color = "#FFCF33" },
    { kind = "power", colorName = "red", color = "#F0503C" },
}
