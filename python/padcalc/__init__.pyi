from typing import Any, Iterator, Mapping, Optional, Sequence, Union

import numpy as np
import numpy.typing as npt

__version__: str

Number = Union[int, float]
# A number, or padtool's text for it with its unit ("2k2", "50R", "20dB", "5%").
Quantity = Union[int, float, str]
# Resistor values: a sequence of quantities, or padtool's comma list of them ("27,2k2,36").
Values = Union[str, Sequence[Quantity]]
Parasitics = Union[str, Mapping[str, Number]]
FrequencyRange = Union[str, tuple[Number, Number]]
TemperatureRange = Union[str, tuple[Number, Number]]
# Frequencies in Hz one by one: a sequence, a 1-D array, or what holds them as ``f`` (an
# skrf.Frequency or skrf.Network, a Response).
Frequencies = Union[Sequence[Number], npt.NDArray[np.float64], Any]

class Figures(Mapping[str, Any]):
    def __init__(self, fields: Mapping[str, Any]) -> None: ...
    def __getattr__(self, name: str) -> Any: ...
    def __getitem__(self, name: str) -> Any: ...
    def __iter__(self) -> Iterator[str]: ...
    def __len__(self) -> int: ...
    def __setattr__(self, name: str, value: Any) -> None: ...
    def __dir__(self) -> list[str]: ...
    def __eq__(self, other: object) -> bool: ...
    def as_dict(self) -> dict[str, Any]: ...

class Response:
    f: npt.NDArray[np.float64]
    s: npt.NDArray[np.complex128]
    z0: npt.NDArray[np.float64]
    name: str
    def __init__(
        self,
        f: npt.NDArray[np.float64],
        s: npt.NDArray[np.complex128],
        z0: npt.NDArray[np.float64],
        name: str,
    ) -> None: ...
    def __repr__(self) -> str: ...

class Design(Figures):
    command: str
    source_ohms: float
    load_ohms: float
    minimum_loss_db: float
    mismatch_loss_db: float
    minimum_loss_pad: bool
    loss_db: float
    ways: int
    series: str
    topology: str
    resistors: tuple[Figures, ...]
    load_share_percent: float
    attenuation_db: float
    input: Figures
    output: Figures
    standard: Figures
    power: Figures
    rating: Figures
    thermal: Figures
    check: Figures
    tolerance: Figures
    frequency_response: Figures
    band_design: Figures
    notes: tuple[str, ...]
    @property
    def report(self) -> dict[str, Any]: ...
    def to_json(self, indent: Optional[int] = ...) -> str: ...
    @property
    def table(self) -> str: ...
    def __init__(self, request: dict[str, Any], report: dict[str, Any]) -> None: ...
    def __repr__(self) -> str: ...
    def network(
        self,
        frequency: Optional[Union[FrequencyRange, Frequencies]] = ...,
        *,
        package: Optional[str] = ...,
        parasitics: Optional[Parasitics] = ...,
        points: Optional[int] = ...,
        linear: Optional[bool] = ...,
    ) -> Any: ...

def design(
    source: Quantity,
    load: Quantity,
    loss: Union[Number, str],
    pad: str = ...,
    *,
    series: Optional[str] = ...,
    legs: Optional[int] = ...,
    prefer: Optional[str] = ...,
    match: Optional[str] = ...,
    tolerance: Optional[Quantity] = ...,
    trials: Optional[int] = ...,
    seed: Optional[int] = ...,
    distribution: Optional[str] = ...,
    every_trial: Optional[bool] = ...,
    power: Optional[Union[Number, str]] = ...,
    rating: Optional[Union[Number, str]] = ...,
    min_return_loss: Optional[Quantity] = ...,
    check: Optional[bool] = ...,
    ambient: Optional[Union[Number, str]] = ...,
    derating: Optional[TemperatureRange] = ...,
    rth: Optional[Union[Number, str]] = ...,
    duty: Optional[Union[Number, str]] = ...,
    reverse: Optional[bool] = ...,
    freq: Optional[FrequencyRange] = ...,
    frequencies: Optional[Frequencies] = ...,
    points: Optional[int] = ...,
    linear: Optional[bool] = ...,
    package: Optional[Union[str, Sequence[str]]] = ...,
    parasitics: Optional[Parasitics] = ...,
    flatness: Optional[Sequence[Number]] = ...,
    return_loss_limit: Optional[Quantity] = ...,
    optimise: Optional[str] = ...,
    compensate: Optional[bool] = ...,
    optimize: Optional[str] = ...,
) -> Design: ...
def analyse(
    source: Quantity,
    load: Quantity,
    *,
    t: Optional[Values] = ...,
    pi: Optional[Values] = ...,
    bridged_t: Optional[Values] = ...,
    h: Optional[Values] = ...,
    o: Optional[Values] = ...,
    l: Optional[Values] = ...,
    l_load: Optional[Values] = ...,
    tolerance: Optional[Quantity] = ...,
    trials: Optional[int] = ...,
    seed: Optional[int] = ...,
    distribution: Optional[str] = ...,
    every_trial: Optional[bool] = ...,
    power: Optional[Union[Number, str]] = ...,
    rating: Optional[Union[Number, str]] = ...,
    min_return_loss: Optional[Quantity] = ...,
    check: Optional[bool] = ...,
    ambient: Optional[Union[Number, str]] = ...,
    derating: Optional[TemperatureRange] = ...,
    rth: Optional[Union[Number, str]] = ...,
    duty: Optional[Union[Number, str]] = ...,
    reverse: Optional[bool] = ...,
    freq: Optional[FrequencyRange] = ...,
    frequencies: Optional[Frequencies] = ...,
    points: Optional[int] = ...,
    linear: Optional[bool] = ...,
    package: Optional[Union[str, Sequence[str]]] = ...,
    parasitics: Optional[Parasitics] = ...,
    flatness: Optional[Sequence[Number]] = ...,
    return_loss_limit: Optional[Quantity] = ...,
) -> Design: ...
def splitter(
    impedance: Quantity,
    ways: int,
    *,
    series: Optional[str] = ...,
    legs: Optional[int] = ...,
    prefer: Optional[str] = ...,
    tolerance: Optional[Quantity] = ...,
    trials: Optional[int] = ...,
    seed: Optional[int] = ...,
    distribution: Optional[str] = ...,
    every_trial: Optional[bool] = ...,
    power: Optional[Union[Number, str]] = ...,
    rating: Optional[Union[Number, str]] = ...,
    min_return_loss: Optional[Quantity] = ...,
    check: Optional[bool] = ...,
    ambient: Optional[Union[Number, str]] = ...,
    derating: Optional[TemperatureRange] = ...,
    rth: Optional[Union[Number, str]] = ...,
    duty: Optional[Union[Number, str]] = ...,
    reverse: Optional[bool] = ...,
    freq: Optional[FrequencyRange] = ...,
    frequencies: Optional[Frequencies] = ...,
    points: Optional[int] = ...,
    linear: Optional[bool] = ...,
    package: Optional[Union[str, Sequence[str]]] = ...,
    parasitics: Optional[Parasitics] = ...,
    flatness: Optional[Sequence[Number]] = ...,
    return_loss_limit: Optional[Quantity] = ...,
) -> Design: ...
def minimum_loss(source: Quantity, load: Quantity) -> float: ...
def series(name: str) -> npt.NDArray[np.float64]: ...
