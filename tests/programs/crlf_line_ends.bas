' windows line ends

{op 8} x
END 7
