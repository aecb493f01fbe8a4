-- The coat colours that several breeds share.
return { WHITE = "#FFFDF6", CREAM = "#FFF0D2", BLACK = "#34323C", TAN = "#D9964F", RUST = "#C4702E" }
