-- The palette of the menus.
return {
    navy = 0x1B2A4A,
    sky = 0x4FB8F0,
    blue = 0x2468C8,
    grass = 0x5CC240,
    yellow = 0xFFCF33,
    orange = 0xFF8A1F,
    red = 0xE8453C,
    cream = 0xFFF4DC,
    wood = 0xA9672F,
    white = 0xFFFFFF,
    sand = 0xF0DDB4,
    grey = 0x9AA5B8,
    slate = 0x5A6784,
    violet = 0x9B5DE5,
    pink = 0xFF7BAC,
}
