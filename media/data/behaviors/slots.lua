-- A play names its players' behaviours by slot number. Slots from 100 up have fixed names; each character's
-- configuration fills the first ten. A dog cannot catch while it runs the behaviour of slot 0, 1, 4 or 5.
local slots = {}

local OWN = { [0] = "SnapToQuarterback", [2] = "PlayOn", [3] = "FakeKickHolder", [6] = "KickReturnBlock" }

slots.numbers = {
    Forward2Point = 100,
    Line = 101,
    ManCoverage = 102,
    DropBackCoverage = 103,
    PuntControlSwitch = 104,
    KickReception = 107,
    Kickoff_OntheLine = 108,
    Kickoff_SnapBall = 109,
    ExtraPoint_OntheLine = 110,
    ExtraPoint_SnapCenterOverride = 112,
    ExtraPoint_RBOntheLineOverride = 113,
    ExtraPoint_RBSnapToPossessionOverride = 114,
    IsKickSwitch = 121,
    RemoveDefault = 123,
    ExtraPoint_QB_KickAwayIdle = 127,
}

-- The element of a character's Config.xml.
slots.configuration = { "BehaviorOverride" }

for number, name in pairs(OWN) do
    slots.numbers[name] = number
    table.insert(slots.configuration, { "Entry", Type = number, Behavior = name })
end

return slots
